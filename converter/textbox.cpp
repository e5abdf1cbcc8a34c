// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "converter/textbox.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace converter {

bool TextBox::event(QEvent *event)
{
    // A line edit takes Copy even when it has nothing to copy. Left
    // unaccepted, the override lets the window's Copy run instead.
    if (event->type() == QEvent::ShortcutOverride && !hasSelectedText() &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy))
        return false;
    return QLineEdit::event(event);
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    if (text().isEmpty() && event->reason() != Qt::MouseFocusReason) {
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plain);
        return;
    }
    QLineEdit::focusInEvent(event);
}

} // namespace converter

// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "converter/textbox.h"

#include <QFocusEvent>

namespace converter {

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

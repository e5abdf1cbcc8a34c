// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

namespace converter {

// An input box of the converter window: a line edit that, reached by Tab,
// selects what it holds, so that typing replaces it.
// An empty one takes the focus as one the program gives, moving neither its
// selection nor its caret, so that a screen reader hears the focus arrive
// first; Copy with nothing selected is left to the window, which copies the
// results.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
};

} // namespace converter

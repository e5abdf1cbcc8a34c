// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

namespace converter {

// An input box. Reached by Tab, it selects what it holds, so that typing
// replaces it; an empty one has nothing to select, and takes the focus as
// one given by the program, which moves neither its selection nor its
// caret, so that a screen reader hears the focus arrive before anything
// else. Copy with nothing selected is left to the window.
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

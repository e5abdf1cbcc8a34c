// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>

namespace converter {

// A drop-down list whose popup shows its items in the window's light
// colours on any desktop. Qt makes a list's popup when it is first needed,
// and the colours are given to it then, not when the window opens.
class List : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override;
};

} // namespace converter

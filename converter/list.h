// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>
#include <QElapsedTimer>
#include <QString>

namespace converter {

// A drop-down list of numbers whose popup shows its items in the window's
// light colours on any desktop. Qt makes a list's popup when it is first
// needed, and the colours are given to it then, not when the window opens.
//
// Digits typed on the closed list pick the number a person means, with or
// without its leading zero: "7" is the item 07, and "1" then "2" typed in
// quick succession is 12. Where no item has that number, the first item
// that starts with the digits is picked, as Qt's own search picks it ("0"
// is 01); where none does either, the list stays as it is.
class List : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    int rowOfTyped() const;

    QString typed_;        // the digits typed in quick succession
    QElapsedTimer typing_; // since the last of them
};

} // namespace converter

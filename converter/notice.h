// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace converter {

// What a screen reader says without moving the focus: an object of the
// notification role, hidden, which shows up holding its news for as long as
// it is news. It draws nothing.
class Notice : public QWidget
{
    Q_OBJECT

public:
    explicit Notice(QWidget *parent = nullptr);

    // Tells `text` to the reader at once, and keeps it there until the next.
    void tell(const QString &text);
};

} // namespace converter

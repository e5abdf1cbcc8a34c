// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QAccessibleInterface;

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

    // The accessible interface of a notice, of the notification role, for
    // QAccessible::installFactory.
    static QAccessibleInterface *accessibleInterface(const QString &className, QObject *object);
};

} // namespace converter

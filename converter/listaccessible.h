// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace converter {

// What a screen reader is told of one of the window's lists with Qt 6.8's
// bridge: labelled by its caption through the relation, its value what is
// chosen, and no name of its own, so that a reader that speaks the label,
// the name and the value of a list says the caption and the value once each.
// (Qt's own names a list by its value on Linux.)
class ListAccessible : public QAccessibleWidget
{
public:
    explicit ListAccessible(QComboBox *list);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QComboBox *list() const;
};

} // namespace converter

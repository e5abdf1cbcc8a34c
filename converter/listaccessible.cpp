// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "converter/listaccessible.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace converter {

ListAccessible::ListAccessible(QComboBox *list)
    : QAccessibleWidget(list, QAccessible::ComboBox)
{
}

QComboBox *ListAccessible::list() const
{
    return static_cast<QComboBox *>(widget());
}

QString ListAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return {};
    case QAccessible::Value:
        return list()->currentText();
    default:
        return QAccessibleWidget::text(t);
    }
}

// Its one child is its list of items, whose current item is the value.
int ListAccessible::childCount() const
{
    return 1;
}

QAccessibleInterface *ListAccessible::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
}

int ListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && child->object() == list()->view() ? 0 : -1;
}

} // namespace converter

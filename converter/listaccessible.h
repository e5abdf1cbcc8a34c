// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace converter {

// What a screen reader is told of one of the window's lists with Qt 6.8's
// bridge, which names a list by its value: named by its caption, as its
// label is, and its value given as the value text a reader speaks after the
// name, so that the caption and the value are heard once each, and an empty
// list's caption once.
class ListAccessible : public QAccessibleWidget, public QAccessibleAttributesInterface
{
public:
    explicit ListAccessible(QComboBox *list);

    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType t) override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    QList<QAccessible::Attribute> attributeKeys() const override;
    QVariant attributeValue(QAccessible::Attribute key) const override;

private:
    QComboBox *list() const;
};

} // namespace converter

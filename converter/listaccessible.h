// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace converter {

// The accessible interface of one of the window's lists with Qt 6.8's bridge:
// named by its caption, its value given as the value text, its actions a
// combo box's own.
// Qt's own interface names a list by its value; a reader would then hear the
// value twice and the caption never.
class ListAccessible : public QAccessibleWidget, public QAccessibleAttributesInterface
{
public:
    explicit ListAccessible(QComboBox *list);

    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType t) override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // Opening the list's popup, by ShowMenu or Press, as for any combo box:
    // switch and voice control and a reader's activate command use them.
    QStringList actionNames() const override;
    QString localizedActionDescription(const QString &name) const override;
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &name) const override;

    QList<QAccessible::Attribute> attributeKeys() const override;
    QVariant attributeValue(QAccessible::Attribute key) const override;

private:
    QComboBox *list() const;
};

} // namespace converter

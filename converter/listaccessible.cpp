// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "converter/listaccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHash>

namespace converter {

// Presents a combo box to assistive technology as a control with a value and one child, the
// popup's item view. Answers are read from the widget at each call, so nothing here needs updating
// when the selection changes. The value goes out both as Value text and as a custom attribute,
// which callers reach through interface_cast().
ListAccessible::ListAccessible(QComboBox *list)
    : QAccessibleWidget(list, QAccessible::ComboBox)
{
}

QComboBox *ListAccessible::list() const
{
    // The cast holds because the constructor accepts nothing but a QComboBox.
    return static_cast<QComboBox *>(widget());
}

QString ListAccessible::text(QAccessible::Text t) const
{
    // The name, its caption, comes from the caption whose buddy it is.
    return t == QAccessible::Value ? list()->currentText() : QAccessibleWidget::text(t);
}

void *ListAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The attributes interface is a second base with its own address, so the pointer must be
    // converted before it becomes void.
    if (t == QAccessible::AttributesInterface)
        return static_cast<QAccessibleAttributesInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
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
    // Compares the underlying objects, not the interface pointers; null or a foreign child gives
    // -1.
    return child && child->object() == list()->view() ? 0 : -1;
}

QStringList ListAccessible::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

QString ListAccessible::localizedActionDescription(const QString &name) const
{
    if (name == showMenuAction() || name == pressAction())
        return QComboBox::tr("Open the combo box selection popup");
    return {};
}

void ListAccessible::doAction(const QString &name)
{
    if (name != showMenuAction() && name != pressAction())
        return;
    // Both actions toggle: a second call closes the open popup.
    if (list()->view()->isVisible())
        list()->hidePopup();
    else
        list()->showPopup();
}

QStringList ListAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}

QList<QAccessible::Attribute> ListAccessible::attributeKeys() const
{
    return {QAccessible::Attribute::Custom};
}

QVariant ListAccessible::attributeValue(QAccessible::Attribute key) const
{
    if (key != QAccessible::Attribute::Custom)
        return {};
    // With the seventh item chosen this carries "07"; with no selection, an empty text.
    return QVariant::fromValue(QHash<QString, QString>{{QStringLiteral("valuetext"), list()->currentText()}});
}

} // namespace converter

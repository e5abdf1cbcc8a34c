// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "converter/webaccessibility.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

#include <emscripten/val.h>

namespace converter::webaccessibility {

namespace {

using emscripten::val;

// Where Qt keeps the page's elements of its windows: the shadow root of the
// element it makes in the page's screen, the program's container.
val qtRoot()
{
    return val::global("document").call<val>("querySelector", std::string("#screen > div"))["shadowRoot"];
}

// The id Qt gives the element of `iface`, as Qt's bridges make it: the
// interface's identifier, or its objects' names, each object's class where
// it has none, from the application down.
QString elementId(QAccessibleInterface *iface)
{
    QString id = iface->text(QAccessible::Identifier);
    if (!id.isEmpty())
        return id;
    for (; iface; iface = iface->parent()) {
        if (!id.isEmpty())
            id.prepend(QLatin1Char('.'));
        if (const QObject *object = iface->object()) {
            id.prepend(object->objectName().isEmpty() ? QLatin1String(object->metaObject()->className())
                                                      : object->objectName());
        }
    }
    return id;
}

void set(val element, const char *attribute, const QString &value)
{
    element.call<void>("setAttribute", std::string(attribute), value.toStdString());
}

// Names the element of `iface`, and of each interface beneath it, with the
// role that Qt leaves out.
void describe(val root, QAccessibleInterface *iface)
{
    if (!iface)
        return;
    val element = root.call<val>("getElementById", elementId(iface).toStdString());
    if (!element.isNull()) {
        const QString name = iface->text(QAccessible::Name);
        const QString value = iface->text(QAccessible::Value);
        switch (iface->role()) {
        case QAccessible::EditableText:
            set(element, "aria-label", name);
            element.set("value", value.toStdString());
            if (iface->state().readOnly)
                set(element, "readonly", QString());
            break;
        case QAccessible::ComboBox:
            set(element, "role", QStringLiteral("combobox"));
            set(element, "aria-label", name);
            set(element, "aria-expanded", QStringLiteral("false"));
            element.set("textContent", value.toStdString());
            break;
        case QAccessible::Grouping:
            set(element, "role", QStringLiteral("group"));
            set(element, "aria-label", name);
            break;
        case QAccessible::Graphic:
            set(element, "role", QStringLiteral("img"));
            set(element, "aria-label", name);
            break;
        default:
            break;
        }
    }
    for (int i = 0; i < iface->childCount(); ++i)
        describe(root, iface->child(i));
}

} // namespace

void mirror(QWidget *window)
{
    const val root = qtRoot();
    if (root.isNull() || root.isUndefined())
        return;
    const val enable =
        root.call<val>("querySelector", std::string("button.hidden-visually-read-by-screen-reader"));
    if (!enable.isNull())
        enable.call<void>("click");
    update(window);
}

void update(QWidget *window)
{
    const val root = qtRoot();
    if (!root.isNull() && !root.isUndefined())
        describe(root, QAccessible::queryAccessibleInterface(window));
}

void announce(QWidget *window, const QString &text)
{
    const val root = qtRoot();
    if (root.isNull() || root.isUndefined())
        return;
    val region = root.call<val>("getElementById", std::string("cyclecal-news"));
    if (region.isNull()) {
        const val document = val::global("document");
        region = document.call<val>("createElement", std::string("div"));
        set(region, "id", QStringLiteral("cyclecal-news"));
        set(region, "role", QStringLiteral("status"));
        set(region, "aria-live", QStringLiteral("polite"));
        set(region, "class", QStringLiteral("hidden-visually-read-by-screen-reader"));
        root.call<val>("querySelector", std::string(".qt-window-a11y-container")).call<void>("appendChild", region);
    }
    update(window);
    region.set("textContent", text.toStdString());
}

} // namespace converter::webaccessibility

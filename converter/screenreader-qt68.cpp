// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// What a screen reader is told, with the accessibility bridge of Qt 6.8 and
// later: it names a list by its value and carries announcements.
#include "converter/listaccessible.h"
#include "converter/screenreader.h"
#ifdef Q_OS_WASM
#include "converter/webaccessibility.h"
#endif

#include <QAccessible>
#include <QComboBox>
#include <QWidget>

namespace converter::screenreader {

namespace {

// The property of a list that is named by its caption.
constexpr const char *ReadByCaption = "readByCaption";

QAccessibleInterface *listInterface(const QString &className, QObject *object)
{
    auto *list = qobject_cast<QComboBox *>(object);
    if (className == QLatin1String("QComboBox") && list && list->property(ReadByCaption).toBool())
        return new ListAccessible(list);
    return nullptr;
}

void announce(QObject *object, const QString &text)
{
    QAccessibleAnnouncementEvent event(object, text);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void install()
{
    QAccessible::installFactory(listInterface);
}

void readByCaption(QComboBox *list)
{
    list->setProperty(ReadByCaption, true);
}

void prepareNews(QWidget *)
{
}

void tellNews(QWidget *panel, const QString &text)
{
    announce(panel, text);
#ifdef Q_OS_WASM
    // Qt for WebAssembly passes no announcement on to the page.
    webaccessibility::announce(panel->window(), text);
#endif
}

void tellValue(QComboBox *list)
{
#ifdef CYCLECAL_ANNOUNCES_LIST_VALUES
    // Named by its caption, which does not change: the new value is announced.
    announce(list, list->currentText());
#else
    Q_UNUSED(list);
#endif
#ifdef Q_OS_WASM
    webaccessibility::update(list->window());
#endif
}

} // namespace converter::screenreader

// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "converter/screenreader.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include "converter/listaccessible.h"
#else
#include "converter/notice.h"
#endif

namespace converter::screenreader {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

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

void readByCaption(QComboBox *list)
{
    static const bool installed = [] {
        QAccessible::installFactory(listInterface);
        return true;
    }();
    Q_UNUSED(installed);
    list->setProperty(ReadByCaption, true);
}

void prepareNews(QWidget *)
{
}

void tellNews(QWidget *panel, const QString &text)
{
    announce(panel, text);
}

#else

void readByCaption(QComboBox *)
{
}

void prepareNews(QWidget *panel)
{
    auto *notice = new Notice(panel);
    notice->setObjectName(QStringLiteral("ResultsNotice"));
    notice->setGeometry(QRect(QPoint(0, 0), panel->size()));
}

void tellNews(QWidget *panel, const QString &text)
{
    panel->findChild<Notice *>(QString(), Qt::FindDirectChildrenOnly)->tell(text);
}

#endif

void tellValue(QComboBox *list)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Named by its caption, which does not change: the new value is announced.
    announce(list, list->currentText());
#else
    // Qt's bridge before 6.8 gives a reader no value for a list: its
    // description is read with it.
    list->setAccessibleDescription(list->currentText());
#endif
    list->view()->setCurrentIndex(list->model()->index(list->currentIndex(), 0));
}

} // namespace converter::screenreader

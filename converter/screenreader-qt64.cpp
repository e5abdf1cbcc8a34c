// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// What a screen reader is told, with the accessibility bridge before Qt 6.8:
// it gives a reader no list value and has no announcements.
#include "converter/notice.h"
#include "converter/screenreader.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>

namespace converter::screenreader {

void install()
{
    QAccessible::installFactory(Notice::accessibleInterface);
}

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
    if (auto *notice = panel->findChild<Notice *>(QString(), Qt::FindDirectChildrenOnly))
        notice->tell(text);
}

void tellValue(QComboBox *list)
{
    // The description is read with the list.
    list->setAccessibleDescription(list->currentText());
    list->view()->setCurrentIndex(list->model()->index(list->currentIndex(), 0));
}

} // namespace converter::screenreader

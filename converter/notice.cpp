// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "converter/notice.h"

#include <QAccessibleWidget>

namespace converter {

Notice::Notice(QWidget *parent)
    : QWidget(parent)
{
    hide();
}

QAccessibleInterface *Notice::accessibleInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("converter::Notice") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

void Notice::tell(const QString &text)
{
    // A reader speaks a notification as it comes into view.
    hide();
    setAccessibleName(text);
    show();
}

} // namespace converter

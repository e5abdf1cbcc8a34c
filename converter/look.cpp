// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "converter/look.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>

namespace converter::look {

QFont font(const QString &family, qreal points, bool bold, bool italic)
{
    // MS Sans Serif is rarely installed anywhere else, and fontconfig's
    // generic stand-in is too wide for the captions: Arial's twin takes its
    // place.
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        return true;
    }();
    Q_UNUSED(substituted);
    QFont f(family);
    f.setStyleHint(family == QLatin1String("Times New Roman") ? QFont::Serif : QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QPalette controlColours(const QColor &text)
{
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, Yellow);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            palette.setColor(group, role, text);
    }
    return palette;
}

} // namespace converter::look

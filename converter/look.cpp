// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "converter/look.h"

#include <QFont>
#include <QFontDatabase>
#include <QPalette>

#include <algorithm>

namespace converter::look {

namespace {

// Fusion's light palette. The controls' colours are the window's own on
// every desktop: named here in full, as the style's standard palette
// follows the desktop's colour scheme from Qt 6.5 on, dark on a dark one.
QPalette lightPalette()
{
    struct Colour {
        QPalette::ColorRole role;
        QRgb normal;   // active and inactive
        QRgb disabled;
    };
    static constexpr Colour colours[] = {
        {QPalette::WindowText, 0xff000000, 0xffbebebe},
        {QPalette::Button, 0xffefefef, 0xffefefef},
        {QPalette::Light, 0xffffffff, 0xffffffff},
        {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Text, 0xff000000, 0xffbebebe},
        {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xff000000, 0xffbebebe},
        {QPalette::Base, 0xffffffff, 0xffefefef},
        {QPalette::Window, 0xffefefef, 0xffefefef},
        {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
        {QPalette::NoRole, 0xff000000, 0xff000000},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000},
    };
    QPalette palette;
    for (const Colour &colour : colours) {
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, colour.role, QColor::fromRgba(colour.normal));
        palette.setColor(QPalette::Disabled, colour.role, QColor::fromRgba(colour.disabled));
    }
    return palette;
}

// The stand-in the build carries for the design's `family`, where it
// carries one (for the web, whose page has no fonts but Qt's own).
QStringList carriedStandIn(const QString &family)
{
#ifdef CYCLECAL_CARRIES_FONTS
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/standins/%1.ttf").arg(family));
    return QFontDatabase::applicationFontFamilies(id);
#else
    Q_UNUSED(family);
    return {};
#endif
}

} // namespace

void substituteFonts()
{
    const QStringList arial =
        QStringList(QStringLiteral("Liberation Sans")) + carriedStandIn(QStringLiteral("Arial"));
    const QStringList times = QStringList(QStringLiteral("Liberation Serif")) +
                              carriedStandIn(QStringLiteral("Times New Roman"));
    // MS Sans Serif is rarely installed anywhere else, and fontconfig's
    // generic stand-in is too wide for the captions: Arial's twin takes its
    // place.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), QStringList(QStringLiteral("Arial")) + arial);
    QFont::insertSubstitutions(QStringLiteral("Arial"), arial);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), times);
}

QFont font(const QString &family, qreal points, bool bold, bool italic)
{
    // Asked for a family that is not installed, Qt has fontconfig sort every
    // font for a stand-in before it tries the family's substitutes, on every
    // start: the first installed of them is asked for by its name. styles()
    // looks a name up as it stands; hasFamily() would first resolve it
    // through fontconfig's aliases, at about a million instructions a name.
    const QStringList names = QStringList(family) + QFont::substitutes(family);
    const auto installed = std::ranges::find_if(
        names, [](const QString &name) { return !QFontDatabase::styles(name).isEmpty(); });
    QFont f(installed != names.end() ? *installed : family);
    f.setStyleHint(family == QLatin1String("Times New Roman") ? QFont::Serif : QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QPalette controlColours(const QColor &text)
{
    QPalette palette = lightPalette();
    palette.setColor(QPalette::Window, Yellow);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            palette.setColor(group, role, text);
    }
    return palette;
}

QPalette popupColours()
{
    return lightPalette();
}

} // namespace converter::look

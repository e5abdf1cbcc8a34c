// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

class QFont;
class QPalette;
class QString;

// The converter window's look: its colours and the design's fonts.
namespace converter::look {

constexpr QColor Yellow{255, 255, 128};
constexpr QColor Blue{0, 0, 255};
constexpr QColor Red{255, 0, 0};

// Names the stand-ins of the design's fonts for Qt, and where the build
// carries them (for the web), adds them: once, where the application is
// made, before font() is asked.
void substituteFonts();

// The design's font, by its Windows family name: where that family is not
// installed, its metric twin from fonts-liberation stands in, and where that
// is missing too, fontconfig's nearest of its kind (sans serif or serif).
QFont font(const QString &family, qreal points, bool bold, bool italic = false);

// The colours of a control on the yellow window: Fusion's light ones,
// whatever the desktop's, with its own text colour.
QPalette controlColours(const QColor &text);

// The colours of an open list's items, which Qt draws as a menu's, in the
// colours the desktop gives a menu unless the list's popup has its own.
QPalette popupColours();

} // namespace converter::look

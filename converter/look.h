// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

class QFont;
class QPalette;
class QString;

// The converter window's look: its colours and the design's fonts.
namespace converter::look {

inline const QColor Yellow{255, 255, 128};
inline const QColor Blue{0, 0, 255};
inline const QColor Red{255, 0, 0};

// The design's font, by its Windows family name: where that family is not
// installed, its metric twin from fonts-liberation stands in, and where that
// is missing too, fontconfig's nearest of its kind (sans serif or serif).
QFont font(const QString &family, qreal points, bool bold, bool italic = false);

// The colours of a control on the yellow window: those of the application
// style's own palette, whatever the desktop's, with its own text colour.
QPalette controlColours(const QColor &text);

} // namespace converter::look

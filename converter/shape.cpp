// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "converter/shape.h"

#include <QPainter>

namespace converter {

Shape::Shape(const QColor &fill, QWidget *parent)
    : QWidget(parent), fill_(fill)
{
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(fill_);
    // A one-pixel pen draws an extra column and row, so a 273 by 137 widget needs 272 by 136 to
    // keep its right and bottom lines unclipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace converter

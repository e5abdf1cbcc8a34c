// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace converter {

// The converter's application style: Fusion, and the flat look of the
// widgets that ask for it (the window's year box and Exit button) drawn over
// it: a line edit on its field colour inside a one-pixel black line; a push
// button on its window colour inside a black line, two pixels wide while it
// has the focus, a shade darker while pressed.
class FlatStyle : public QProxyStyle
{
    Q_OBJECT

public:
    FlatStyle();

    // Asks for the flat look for `widget`.
    static void makeFlat(QWidget *widget);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget) const override;
};

} // namespace converter

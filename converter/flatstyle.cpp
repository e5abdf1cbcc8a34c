// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "converter/flatstyle.h"

#include <QLineEdit>
#include <QPainter>
#include <QStyleOption>

namespace converter {

namespace {

// Draws marked line edits and push buttons as plain filled rectangles with a black outline, and
// leaves the rest to Fusion. makeFlat() stores the mark as a dynamic property on the widget, and
// the overrides read it back through isFlat(), so the style object keeps no state of its own. A
// button's outline and contents rectangle both take their width from buttonLine(), which keeps
// face and label inside the line.
constexpr const char *FlatProperty = "flatLook";

// A null widget counts as not flat, and so does one never marked, as an unset property converts to
// false.
bool isFlat(const QWidget *widget)
{
    return widget && widget->property(FlatProperty).toBool();
}

void drawLine(QPainter *painter, const QRect &rect, int width)
{
    // The bars lie wholly inside the rectangle. QRect::bottom() is the last row itself, hence the
    // + 1: with top 0, height 41 and width 2, bottom is 40 and the lower bar fills rows 39 and 40.
    const QColor black(Qt::black);
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), width), black);
    painter->fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), black);
    painter->fillRect(QRect(rect.left(), rect.top(), width, rect.height()), black);
    painter->fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), black);
}

int buttonLine(const QStyleOption *option)
{
    return option->state & QStyle::State_HasFocus ? 2 : 1;
}

} // namespace

FlatStyle::FlatStyle()
    : QProxyStyle(QStringLiteral("Fusion"))
{
}

void FlatStyle::makeFlat(QWidget *widget)
{
    widget->setProperty(FlatProperty, true);
}

void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                              QPainter *painter, const QWidget *widget) const
{
    if (element == PE_PanelLineEdit && isFlat(widget)) {
        painter->fillRect(option->rect, option->palette.brush(QPalette::Base));
        drawLine(painter, option->rect, 1);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FlatStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element != CE_PushButton || !button || !isFlat(widget)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const QColor window = option->palette.color(QPalette::Window);
    const bool pressed = option->state & (State_Sunken | State_On);
    // Leaves room for the line as it is now: a 105 by 41 button keeps 101 by 37 with the focus,
    // 103 by 39 without.
    const QRect inside = subElementRect(SE_PushButtonContents, option, widget);
    painter->fillRect(option->rect, pressed ? window.darker(115) : window);
    drawLine(painter, option->rect, buttonLine(option));
    // The option is const, so the smaller rectangle and the extra feature go into a copy.
    QStyleOptionButton face = *button;
    face.rect = inside;
    if ((option->state & State_HasFocus) && !pressed) {
        // Focused, it shows the style's own face inside the heavier line.
        face.features |= QStyleOptionButton::DefaultButton;
        QProxyStyle::drawPrimitive(PE_PanelButtonCommand, &face, painter, widget);
    }
    // The label comes last, or the face would cover it.
    QProxyStyle::drawControl(CE_PushButtonLabel, &face, painter, widget);
}

int FlatStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                           const QWidget *widget) const
{
    // Matches the one-pixel line that drawPrimitive() paints; a flat button still gets Fusion's
    // width.
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QLineEdit *>(widget) && isFlat(widget))
        return 1;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect FlatStyle::subElementRect(SubElement element, const QStyleOption *option,
                                const QWidget *widget) const
{
    if (element == SE_PushButtonContents && isFlat(widget)) {
        const int line = buttonLine(option);
        return option->rect.adjusted(line, line, -line, -line);
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

} // namespace converter

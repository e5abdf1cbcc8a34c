// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "converter/list.h"

#include "converter/look.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace converter {

namespace {

bool isDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

} // namespace

void List::showPopup()
{
    view()->setPalette(look::popupColours());
    QComboBox::showPopup();
}

void List::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    if (!isDigits(text) || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QComboBox::keyPressEvent(event);
        return;
    }
    // Qt's own search takes keys as one text for as long.
    const bool quick = typing_.isValid() && typing_.elapsed() < QApplication::keyboardInputInterval();
    typed_ = quick ? typed_ + text : text;
    typing_.start();
    const int row = rowOfTyped();
    if (row >= 0 && row != currentIndex()) {
        setCurrentIndex(row);
        Q_EMIT activated(row);
        Q_EMIT textActivated(itemText(row));
    }
}

int List::rowOfTyped() const
{
    const int number = typed_.toInt();
    for (int row = 0; row < count(); ++row) {
        bool isNumber = false;
        if (itemText(row).toInt(&isNumber) == number && isNumber)
            return row;
    }
    for (int row = 0; row < count(); ++row) {
        if (itemText(row).startsWith(typed_))
            return row;
    }
    return -1;
}

} // namespace converter

// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "converter/list.h"

#include "converter/look.h"

#include <QAbstractItemView>

namespace converter {

void List::showPopup()
{
    view()->setPalette(look::popupColours());
    QComboBox::showPopup();
}

} // namespace converter

// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "converter/application.h"

#include "converter/flatstyle.h"
#include "converter/look.h"
#include "converter/screenreader.h"

#include <QApplication>

namespace converter {

void prepareApplication()
{
    // One style for the whole application, whatever the desktop's: the
    // window's controls stand in fixed places and sizes that a desktop
    // style's paddings and frames do not fit.
    QApplication::setStyle(new FlatStyle);
    look::substituteFonts();
    screenreader::install();
}

} // namespace converter

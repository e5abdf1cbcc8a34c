// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "converter/application.h"
#include "converter/form1.h"
#include "program/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const program::Description stemconv{
        "stemconv",
        "Names the double-hour, day, solar month and year of a date and time in the\n"
        "stem-and-branch (sexagenary) cycle, in Vietnamese without diacritics."};
    return program::run(argc, argv, stemconv, [] {
        converter::prepareApplication();
        converter::Form1 window;
        window.show();
        return QApplication::exec();
    });
}

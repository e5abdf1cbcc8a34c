// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "converter/form1.h"
#include "program/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    return program::run(argc, argv, program::Stemconv, [] {
        converter::Form1 window;
        window.show();
        return QApplication::exec();
    });
}

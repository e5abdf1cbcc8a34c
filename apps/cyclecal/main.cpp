// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "butterfly/form2.h"
#include "program/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    return program::run(argc, argv, program::Cyclecal, [] {
        butterfly::Form2 window;
        window.show();
        return QApplication::exec();
    });
}

// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "butterfly/form2.h"
#include "program/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const program::Description cyclecal{
        "cyclecal",
        "Opens a window in which a butterfly climbs across the screen, flapping its\n"
        "wings, until Exit is pressed."};
    return program::run(argc, argv, cyclecal, [] {
        // Qt's own style, whatever the desktop's, as the converter's window
        // has it: the two programs look alike.
        QApplication::setStyle(QStringLiteral("Fusion"));
        butterfly::Form2 window;
        window.show();
        return QApplication::exec();
    });
}

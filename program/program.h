// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace program {

// What a program tells about itself on its command line and to the desktop.
struct Description {
    const char *name;    // the command, its desktop entry and its application name
    const char *summary; // one sentence for --help
    const unsigned int *icon; // its window icon: ARGB pixels, row by row
    int iconWidth, iconHeight;
};

// Runs one program of cyclecal: answers --help and --version without a
// display; ends with a one-line error when no display can be opened, whatever
// else the command line holds; once one is open, refuses options that neither
// it nor Qt knows; names the application, then runs `window`, which shows the
// program's window and returns exec()'s status.
int run(int argc, char *argv[], const Description &description, const std::function<int()> &window);

} // namespace program

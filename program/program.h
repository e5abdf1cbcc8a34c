// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace program {

// What a program tells about itself on its command line and to the desktop.
struct Description {
    // The command, its desktop entry, its application name and its icon's
    // name: the window icon is the resource ":/icons/NAME.png" that the
    // program carries, the picture of the installed icon of that name.
    const char *name;
    const char *summary; // one sentence for --help
};

// Runs one of cyclecal's programs from its main(): all that comes before and
// around its window, the same for both programs.
//
// --help and --version are answered without a display. Where no display can
// be opened, the program ends with a one-line error, whatever else the
// command line holds; once one is open, options that neither the program nor
// Qt knows are refused. Then the application is named, and `window` shows the
// program's window and returns exec()'s status.
int run(int argc, char *argv[], const Description &description, const std::function<int()> &window);

} // namespace program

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

inline constexpr Description Stemconv{
    "stemconv",
    "Names the double-hour, day, solar month and year of a date and time in the\n"
    "stem-and-branch (sexagenary) cycle, in Vietnamese without diacritics."};
inline constexpr Description Cyclecal{
    "cyclecal",
    "Opens a window in which a butterfly climbs across the screen, flapping its\n"
    "wings, until Exit is pressed."};

// Makes the application one of cyclecal's programs: its name, version,
// desktop entry and window icon; the style both programs draw in, whatever
// the desktop's; the design's font stand-ins; and what a screen reader is
// told of the converter's controls. Once, after the QApplication is made
// and before any window: run() calls it, and the tests that make a
// program's window call it alike, so that both show the same window.
void prepareApplication(const Description &description);

// Runs one of cyclecal's programs from its main(): all that comes before and
// around its window, the same for both programs.
//
// --help and --version are answered without a display. Where no display can
// be opened, the program ends with a one-line error, whatever else the
// command line holds; once one is open, options that neither the program nor
// Qt knows are refused. Then the application is prepared, and `window` shows
// the program's window and returns exec()'s status.
int run(int argc, char *argv[], const Description &description, const std::function<int()> &window);

} // namespace program

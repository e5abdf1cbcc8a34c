// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace calendar {

// Reads the number a text starts with, as the input boxes do:
// blanks, tabs and line feeds anywhere are ignored; then an optional sign,
// digits with at most one decimal point and an optional exponent (E or D,
// then a signed integer) are read up to the first other character. The
// prefixes &H and &O read a hexadecimal or octal integer. Letters are
// accepted in either case. A text without a leading number reads 0, and a
// number beyond the range of double reads as +/-infinity.
double readNumber(std::string_view text);

// value rounded to a whole number (halves to even), then reduced into
// 0..length-1. So cycleIndex(-1, 10) is 9.
// value: finite. length: 1 or more.
int cycleIndex(double value, int length);

} // namespace calendar

// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

namespace calendar {

// The ten heavenly stems. Index 1 is the first stem ("Giap"), index 0 the
// tenth ("Quy"), so that a sexagenary number n has stem index n mod 10.
inline constexpr std::array<std::string_view, 10> StemNames{
    "Quy", "Giap", "At", "Binh", "Dinh", "Mau", "Ky", "Canh", "Tan", "Nham"};

// The twelve earthly branches. Index 1 is the first branch ("Ty"), index 0
// the twelfth ("Hoi"), so that a sexagenary number n has branch index n mod 12.
// "Ty" appears twice (indices 1 and 6): branches are handled by index only.
inline constexpr std::array<std::string_view, 12> BranchNames{
    "Hoi", "Ty", "Suu", "Dan", "Mao", "Thin", "Ty", "Ngo", "Mui", "Than", "Dau", "Tuat"};

static_assert(StemNames[1] == "Giap" && StemNames[0] == "Quy");
static_assert(BranchNames[1] == "Ty" && BranchNames[0] == "Hoi");

// Sexagenary number (counted from 1 = "Giap" "Ty") of the first solar month
// of a year whose stem is `bien` when dm == "m", otherwise of the first
// double-hour of a day whose stem is `bien`.
// bien: stem index, 0..9. Result: 1..51.
int xetcan(int bien, std::string_view dm);

} // namespace calendar

// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "calendar/cycle.h"

#include <cassert>

namespace calendar {

int xetcan(int bien, std::string_view dm)
{
    assert(bien >= 0 && bien < static_cast<int>(StemNames.size()));

    struct Group {
        std::string_view first, second;
        int month, hour;
    };
    // The stems five apart share their month and hour starts.
    static constexpr std::array<Group, 4> groups{{
        {"Giap", "Ky", 3, 1},
        {"At", "Canh", 15, 13},
        {"Binh", "Tan", 27, 25},
        {"Dinh", "Nham", 39, 37},
    }};
    const bool month = dm == "m";
    const std::string_view name = StemNames[static_cast<std::size_t>(bien)];
    for (const Group &g : groups) {
        if (name == g.first || name == g.second)
            return month ? g.month : g.hour;
    }
    return month ? 51 : 49; // "Mau" and "Quy"
}

} // namespace calendar

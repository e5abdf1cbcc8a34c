// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "calendar/convert.h"

#include "calendar/cycle.h"

#include <utility>

namespace calendar {

namespace {

struct SolarMonth {
    std::string_view from, to; // inclusive, each followed by the year text
    int month;                 // 1 is the "Dan" month
    bool previousYear;         // 1 January to 4 February count in the year before
};

constexpr std::array<SolarMonth, 13> SolarMonthTable{{
    {"02/05/", "03/04/", 1, false},
    {"03/05/", "04/04/", 2, false},
    {"04/05/", "05/04/", 3, false},
    {"05/05/", "06/05/", 4, false},
    {"06/06/", "07/06/", 5, false},
    {"07/07/", "08/06/", 6, false},
    {"08/07/", "09/07/", 7, false},
    {"09/08/", "10/07/", 8, false},
    {"10/08/", "11/06/", 9, false},
    {"11/07/", "12/06/", 10, false},
    {"12/07/", "12/31/", 11, false},
    {"01/01/", "01/05/", 11, true},
    {"01/06/", "02/04/", 12, true},
}};

constexpr std::size_t HourLineWidth = 17;
constexpr std::size_t LinePadding = 38; // spaces after the day and month lines

// Three-way comparison of prefix + year with text, as the joined text would
// compare, without joining them.
int compareJoined(std::string_view prefix, std::string_view year, std::string_view text)
{
    if (const int c = prefix.compare(text.substr(0, prefix.size())); c != 0)
        return c;
    return year.compare(text.substr(prefix.size()));
}

// prefix + stem name + " " + branch name + padding spaces
std::string line(std::string_view prefix, int stem, int branch, std::size_t padding)
{
    const std::string_view stemName = StemNames[static_cast<std::size_t>(stem)];
    const std::string_view branchName = BranchNames[static_cast<std::size_t>(branch)];
    std::string text;
    text.reserve(prefix.size() + stemName.size() + 1 + branchName.size() + padding);
    text.append(prefix).append(stemName).append(1, ' ').append(branchName).append(padding, ' ');
    return text;
}

} // namespace

std::array<std::string, 4> convert(const ConverterState &state, std::string_view yearText)
{
    if (!state.ok())
        return {};
    int m = 0;
    bool previousYear = false;
    for (const SolarMonth &row : SolarMonthTable) {
        if (compareJoined(row.from, yearText, state.DateText) <= 0 &&
            compareJoined(row.to, yearText, state.DateText) >= 0) {
            m = row.month;
            previousYear = row.previousYear;
            break;
        }
    }

    int ys = state.YearStem;
    int yb = state.YearBranch;
    if (previousYear) {
        ys = (ys + 9) % 10;
        yb = (yb + 11) % 12;
    }

    const int monthNumber = xetcan(ys, "m") + (m - 1); // 2..62
    const int hourStart = xetcan(state.DayStem, "d");
    const int p = state.HourBranch == 0 ? 12 : state.HourBranch; // "Hoi" is the twelfth
    const int hourStem = (hourStart + p - 1) % 10;

    std::string hourLine = line(" Gio : ", hourStem, state.HourBranch, 0);
    if (hourLine.size() < HourLineWidth)
        hourLine.resize(HourLineWidth, ' ');

    return {
        std::move(hourLine),
        line(" Ngay : ", state.DayStem, state.DayBranch, LinePadding),
        line("Thang: ", monthNumber % 10, monthNumber % 12, LinePadding),
        line("Nam  : ", ys, yb, 0),
    };
}

} // namespace calendar

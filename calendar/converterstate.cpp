// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "calendar/converterstate.h"

#include "calendar/cycle.h"
#include "calendar/numeric.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>

namespace calendar {

namespace {

// Turns the texts of the year, date and time boxes into indices into the stem and branch tables.
// The year and the date each become a sexagenary number, which cycleIndex reduces once per table;
// the time is matched against two-hour ranges. The three captures write separate fields, so they
// can run in any order, and a rejected text leaves the earlier indices standing.
constexpr int StemCount = static_cast<int>(StemNames.size());
constexpr int BranchCount = static_cast<int>(BranchNames.size());

// Sexagenary number of 1 January 1901 and of the year 1901.
constexpr int BaseDayNumber = 16;
constexpr int BaseYear = 1901;
constexpr int BaseYearNumber = 38;

// Callers ask for at least one and at most four digits, so the conversion always has input and
// cannot overflow.
std::optional<unsigned> readDigits(std::string_view text, std::size_t minLength,
                                   std::size_t maxLength)
{
    if (text.size() < minLength || text.size() > maxLength)
        return std::nullopt;
    for (char c : text) {
        // Checked beforehand because from_chars stops at the first non-digit and would read "12a"
        // as 12.
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    unsigned value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string_view trimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    // A text of blanks only becomes empty, which readDigits then rejects for its length.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// BaseDate is month/day/year, as DateText.
std::optional<std::chrono::year_month_day> parseDate(std::string_view month, std::string_view day,
                                                     std::string_view year)
{
    const auto m = readDigits(month, 1, 2);
    const auto d = readDigits(day, 1, 2);
    const auto y = readDigits(trimBlanks(year), 1, 4);
    // Only year 0 needs its own test; a month 0, a day 0 or 30 February fails date.ok() below.
    if (!m || !d || !y || *y < 1)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{static_cast<int>(*y)},
                                           std::chrono::month{*m}, std::chrono::day{*d}};
    if (!date.ok())
        return std::nullopt;
    return date;
}

// Splits at the first two slashes. A third one stays in the year part and fails the digit check
// there.
std::optional<std::chrono::year_month_day> parseDate(std::string_view text)
{
    const auto slash1 = text.find('/');
    if (slash1 == std::string_view::npos)
        return std::nullopt;
    const auto slash2 = text.find('/', slash1 + 1);
    if (slash2 == std::string_view::npos)
        return std::nullopt;
    return parseDate(text.substr(0, slash1), text.substr(slash1 + 1, slash2 - slash1 - 1),
                     text.substr(slash2 + 1));
}

} // namespace

void ConverterState::captureYear(std::string_view yearText)
{
    const double y = readNumber(yearText);
    if (!std::isfinite(y))
        return;
    const double w = y - BaseYear + BaseYearNumber;
    YearStem = cycleIndex(w, StemCount);
    YearBranch = cycleIndex(w, BranchCount);
}

bool ConverterState::captureDate(std::string_view monthText, std::string_view dayText,
                                 std::string_view yearText)
{
    // Stored before any check, so after an invalid date DateText is new while the day indices
    // still belong to the last valid one.
    DateText.clear();
    DateText.append(monthText).append("/").append(dayText).append("/").append(yearText);

    const auto date = parseDate(monthText, dayText, yearText);
    const auto base = parseDate(BaseDate);
    if (!date || !base)
        return false;

    // 2 January 1901 gives 1 + 16 = 17. Earlier dates can go below zero: 1 December 1900 gives -31
    // + 16 = -15, so cycleIndex has to take negative numbers.
    const auto span = (std::chrono::sys_days{*date} - std::chrono::sys_days{*base}).count();
    const auto s = static_cast<double>(span + BaseDayNumber);
    DayStem = cycleIndex(s, StemCount);
    DayBranch = cycleIndex(s, BranchCount);
    return true;
}

bool ConverterState::captureHour(std::string_view hourText, std::string_view minuteText)
{
    const double hour = readNumber(hourText);
    const double minute = readNumber(minuteText);
    // The reading is kept as a single-precision number, as the design
    // stores it: that rounds 22:59.99999999 up to 23:00, into "Ty".
    const auto v = static_cast<float>(hour + minute / 60);
    // Stated as what must hold, then negated, so that a NaN fails too. Testing the rounded value
    // also rejects 23:59.99999999, which becomes 24.
    if (!(hour >= 0 && minute >= 0 && minute < 60 && v < 24.0f))
        return false;

    // Double-hours of two hours each from 1:00: [1, 3) is "Suu" ... [21, 23)
    // is "Hoi"; 23:00 to 00:59 is "Ty".
    HourBranch = 1;
    // 22:30 is 22.5, which falls in row 10 (21 to 23) and gives (10 + 2) % 12 = 0. Times before
    // 1:00 or from 23:00 match no row and keep the 1 set above.
    for (int row = 0; row < 11; ++row) {
        const auto lower = static_cast<float>(1 + 2 * row);
        if (lower <= v && v < lower + 2.0f) {
            HourBranch = (row + 2) % BranchCount;
            break;
        }
    }
    return true;
}

bool ConverterState::ok() const
{
    // The fields are public and can be set without a capture, so convert() asks this before it
    // uses them as table indices.
    const auto inStems = [](int i) { return i >= 0 && i < StemCount; };
    const auto inBranches = [](int i) { return i >= 0 && i < BranchCount; };
    return inStems(YearStem) && inBranches(YearBranch) && inStems(DayStem) &&
           inBranches(DayBranch) && inBranches(HourBranch);
}

} // namespace calendar

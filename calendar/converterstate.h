// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace calendar {

// What the converter has captured from its input boxes so far. Each capture
// overwrites only its own fields and keeps them until it runs again; fields
// never captured read as 0 (and DateText as empty).
struct ConverterState {
    std::string BaseDate = "01/01/1901"; // month/day/year, day number 16 ("Ky" "Mao")
    int YearStem = 0;                    // 0..9
    int YearBranch = 0;                  // 0..11
    std::string DateText;                // month/day/year, as typed and picked
    int DayStem = 0;                     // 0..9
    int DayBranch = 0;                   // 0..11
    int HourBranch = 0;                  // 0..11

    // Year y has sexagenary number y - 1863 (1901 is 38, "Tan" "Suu").
    // A year text that reads as no finite number keeps the previous indices.
    void captureYear(std::string_view yearText);

    // Stores DateText, then, for an existing day of the proleptic Gregorian
    // calendar, the day's indices. monthText and dayText: 1 or 2 digits;
    // yearText: 1 to 4 digits, value 1..9999, blanks and tabs around it allowed.
    // Returns whether the date was valid; an invalid one keeps the day indices.
    bool captureDate(std::string_view monthText, std::string_view dayText,
                     std::string_view yearText);

    // Stores the double-hour of hour + minute / 60. Returns whether that is a
    // time of the day (hour >= 0, 0 <= minute < 60, total below 24); an
    // invalid time keeps the previous HourBranch.
    bool captureHour(std::string_view hourText, std::string_view minuteText);

    // Every index within its table.
    bool ok() const;
};

} // namespace calendar

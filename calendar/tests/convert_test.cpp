// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// GoogleTest registers each test and each table of cases as a static object
// of its own; this file holds no Qt. clazy:excludeall=non-pod-global-static
#include "calendar/convert.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using calendar::ConverterState;
using calendar::convert;

const std::string Pad(38, ' ');

struct Conversion {
    std::string_view month, day, year, hour, minute;
    std::array<std::string, 4> lines;
};

TEST(Convert, CapturedYearDateAndTime)
{
    const Conversion cases[] = {
        // 1 January: row 12, month 11 of the previous year.
        {"01", "01", "1901", "0", "0",
         {" Gio : Giap Ty   ", " Ngay : Ky Mao" + Pad, "Thang: Mau Ty" + Pad, "Nam  : Canh Ty"}},
        // 4 February: row 13, month 12 of the previous year.
        {"02", "04", "1901", "8", "30",
         {" Gio : Binh Thin ", " Ngay : Quy Suu" + Pad, "Thang: Ky Suu" + Pad, "Nam  : Canh Ty"}},
        // 5 February: row 1, month 1.
        {"02", "05", "1901", "8", "30",
         {" Gio : Mau Thin  ", " Ngay : Giap Dan" + Pad, "Thang: Canh Dan" + Pad,
          "Nam  : Tan Suu"}},
        // "Hoi" counts as the twelfth double-hour.
        {"12", "06", "1901", "21", "0",
         {" Gio : Quy Hoi   ", " Ngay : Mau Ngo" + Pad, "Thang: Ky Hoi" + Pad, "Nam  : Tan Suu"}},
        // Row 11 stays in the same year; 23:15 takes the same day's stem.
        {"12", "07", "1901", "23", "15",
         {" Gio : Giap Ty   ", " Ngay : Ky Mui" + Pad, "Thang: Canh Ty" + Pad, "Nam  : Tan Suu"}},
        // A "Quy Hoi" year steps back to "Nham Tuat" in January.
        {"01", "10", "1863", "12", "0",
         {" Gio : Canh Ngo  ", " Ngay : Ky Ty" + Pad, "Thang: Quy Suu" + Pad,
          "Nam  : Nham Tuat"}},
        // Years before 1863 and early dates name real cycle places.
        {"06", "15", "1", "10", "0",
         {" Gio : Ky Ty     ", " Ngay : Giap Ty" + Pad, "Thang: Giap Ngo" + Pad,
          "Nam  : Tan Dau"}},
    };
    for (const Conversion &c : cases) {
        ConverterState state;
        state.captureYear(c.year);
        ASSERT_TRUE(state.captureDate(c.month, c.day, c.year));
        ASSERT_TRUE(state.captureHour(c.hour, c.minute));
        const auto lines = convert(state, c.year);
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], c.lines[i]) << c.month << "/" << c.day << "/" << c.year << " line " << i;
    }
}

// Every row of the solar month table on its first and last day, and on the
// day after, which belongs to the next row. In 1901 ("Tan" year) the months
// 1 to 11 are "Canh Dan" to "Canh Ty"; 1 January to 4 February are months 11
// and 12 of 1900 ("Canh" year).
TEST(Convert, SolarMonthBounds)
{
    struct Row {
        std::string_view first, last, dayAfter; // month/day, in 1901
        std::string_view month;
    } const rows[] = {
        {"02/05", "03/04", "03/05", "Canh Dan"}, {"03/05", "04/04", "04/05", "Tan Mao"},
        {"04/05", "05/04", "05/05", "Nham Thin"}, {"05/05", "06/05", "06/06", "Quy Ty"},
        {"06/06", "07/06", "07/07", "Giap Ngo"}, {"07/07", "08/06", "08/07", "At Mui"},
        {"08/07", "09/07", "09/08", "Binh Than"}, {"09/08", "10/07", "10/08", "Dinh Dau"},
        {"10/08", "11/06", "11/07", "Mau Tuat"}, {"11/07", "12/06", "12/07", "Ky Hoi"},
        {"12/07", "12/31", "01/01", "Canh Ty"},  {"01/01", "01/05", "01/06", "Mau Ty"},
        {"01/06", "02/04", "02/05", "Ky Suu"},
    };
    const auto monthLine = [](std::string_view monthDay) {
        ConverterState state;
        state.captureYear("1901");
        EXPECT_TRUE(state.captureDate(monthDay.substr(0, 2), monthDay.substr(3), "1901"));
        return convert(state, "1901")[2];
    };
    for (const Row &row : rows) {
        const std::string expected = "Thang: " + std::string(row.month) + Pad;
        EXPECT_EQ(monthLine(row.first), expected) << row.first;
        EXPECT_EQ(monthLine(row.last), expected) << row.last;
        EXPECT_NE(monthLine(row.dayAfter), expected) << row.dayAfter;
    }
}

TEST(Convert, LineShapes)
{
    ConverterState state;
    for (int stem = 0; stem < 10; ++stem) {
        for (int branch = 0; branch < 12; ++branch) {
            state.YearStem = state.DayStem = stem;
            state.YearBranch = state.DayBranch = state.HourBranch = branch;
            const auto lines = convert(state, "");
            EXPECT_EQ(lines[0].size(), 17u);
            EXPECT_EQ(lines[1].find_last_not_of(' ') + 39, lines[1].size());
            EXPECT_EQ(lines[2].find_last_not_of(' ') + 39, lines[2].size());
            EXPECT_NE(lines[3].back(), ' ');
        }
    }
}

TEST(Convert, NothingCaptured)
{
    const auto lines = convert(ConverterState{}, "");
    EXPECT_EQ(lines[0], " Gio : Quy Hoi   ");
    EXPECT_EQ(lines[1], " Ngay : Quy Hoi" + Pad);
    EXPECT_EQ(lines[2], "Thang: Quy Suu" + Pad);
    EXPECT_EQ(lines[3], "Nam  : Quy Hoi");
}

TEST(Convert, StateOutsideTheTablesGivesEmptyLines)
{
    const struct {
        const char *field;
        int ConverterState::*index;
        int value;
    } cases[] = {
        {"YearStem", &ConverterState::YearStem, 10},
        {"YearBranch", &ConverterState::YearBranch, -1},
        {"DayStem", &ConverterState::DayStem, -1},
        {"DayBranch", &ConverterState::DayBranch, 12},
        {"HourBranch", &ConverterState::HourBranch, 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        ConverterState state;
        state.captureYear("1901");
        ASSERT_TRUE(state.captureDate("02", "05", "1901"));
        state.*c.index = c.value;
        EXPECT_EQ(convert(state, "1901"), (std::array<std::string, 4>{}));
    }
}

TEST(Convert, NeverStepsTheYearBackTwice)
{
    ConverterState state;
    state.captureYear("1901");
    ASSERT_TRUE(state.captureDate("01", "20", "1901"));
    const auto first = convert(state, "1901");
    EXPECT_EQ(first[3], "Nam  : Canh Ty");
    EXPECT_EQ(convert(state, "1901"), first);
    EXPECT_EQ(state.YearStem, 8);
    EXPECT_EQ(state.YearBranch, 2);
}

TEST(Convert, MonthFromTheDateTextAndTheYearBoxText)
{
    struct Case {
        std::string_view dateText, yearText, monthLine;
    } const cases[] = {
        {"02/30/1901", "1901", "Thang: Canh Dan"}, // invalid text still lands in row 1
        {"03/04/1901", "1901", "Thang: Canh Dan"}, // inclusive upper bound
        {"03/05/1901", "1901", "Thang: Tan Mao"},
        {"12/31/1901", "1901", "Thang: Canh Ty"},
        {"12/31/1901", "1900", "Thang: Ky Suu"},   // above "12/31/1900": no row
        {"12/31/1901", "1902", "Thang: Canh Ty"},  // within "12/07/1902".."12/31/1902"
        {"12/31/1901", "19011", "Thang: Canh Ty"}, // a prefix sorts first
        {"12/31/19011", "1901", "Thang: Ky Suu"},
        {"02/05/1901", "1902", "Thang: Ky Suu"},   // year box changed: no row, m 0
        {"02/05/1901", "", "Thang: Canh Dan"},   // "02/05/" <= D <= "03/04/"
        {"", "1901", "Thang: Ky Suu"},
    };
    for (const Case &c : cases) {
        ConverterState state;
        state.captureYear("1901");
        state.DateText = c.dateText;
        EXPECT_EQ(convert(state, c.yearText)[2], std::string(c.monthLine) + Pad)
            << "'" << c.dateText << "' '" << c.yearText << "'";
    }
}

} // namespace

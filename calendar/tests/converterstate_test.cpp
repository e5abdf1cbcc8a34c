// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// GoogleTest registers each test and each table of cases as a static object
// of its own; this file holds no Qt. clazy:excludeall=non-pod-global-static
#include "calendar/converterstate.h"

#include "calendar/tests/heaptext.h"

#include <gtest/gtest.h>

namespace {

using calendar::ConverterState;

TEST(ConverterState, StartsAsAtLoad)
{
    const ConverterState state;
    EXPECT_EQ(state.BaseDate, "01/01/1901");
    EXPECT_EQ(state.DateText, "");
    EXPECT_EQ(state.YearStem, 0);
    EXPECT_EQ(state.YearBranch, 0);
    EXPECT_EQ(state.DayStem, 0);
    EXPECT_EQ(state.DayBranch, 0);
    EXPECT_EQ(state.HourBranch, 0);
    EXPECT_TRUE(state.ok());
}

TEST(ConverterState, OkWhenEveryIndexIsInItsTable)
{
    struct Case {
        int ConverterState::*field;
        int value;
        bool ok;
    } const cases[] = {
        {&ConverterState::YearStem, 9, true},    {&ConverterState::YearStem, 10, false},
        {&ConverterState::YearStem, -1, false},  {&ConverterState::YearBranch, 11, true},
        {&ConverterState::YearBranch, 12, false}, {&ConverterState::YearBranch, -1, false},
        {&ConverterState::DayStem, 9, true},     {&ConverterState::DayStem, 10, false},
        {&ConverterState::DayStem, -1, false},   {&ConverterState::DayBranch, 11, true},
        {&ConverterState::DayBranch, 12, false}, {&ConverterState::DayBranch, -1, false},
        {&ConverterState::HourBranch, 11, true}, {&ConverterState::HourBranch, 12, false},
        {&ConverterState::HourBranch, -1, false},
    };
    for (const Case &c : cases) {
        ConverterState state;
        state.*c.field = c.value;
        EXPECT_EQ(state.ok(), c.ok) << "value " << c.value;
    }
}

TEST(CaptureYear, Years)
{
    struct Case {
        std::string_view text;
        int stem, branch;
    } const cases[] = {
        {"1901", 8, 2},    // Tan Suu
        {"2024", 1, 5},    // Giap Thin
        {"1984", 1, 1},    // Giap Ty
        {"1863", 0, 0},    // Quy Hoi: number 0
        {"1862", 9, 11},   // Nham Tuat: before 1863 the remainder is reduced
        {"1", 8, 10},      // Tan Dau
        {"9999", 6, 0},    // Ky Hoi
        {"", 7, 9},        // reads 0: Canh Than
        {"abc", 7, 9},
        {"1901abc", 8, 2},
        {"19 01", 8, 2},
        {"1901.5", 8, 2},  // 38.5 rounds to the even 38
        {"1902.5", 0, 4},  // 39.5 rounds to 40
        {"&H76D", 8, 2},   // 1901
        {"1.901e3", 8, 2},
        {"190100e-2", 8, 2},          // an exponent of one digit
        {"12345678901e-10", 8, 10},   // and of two: 1.2345678901, the year 1
        {"0.0001901e+07", 8, 2},
    };
    for (const Case &c : cases) {
        ConverterState state;
        state.captureYear(c.text);
        EXPECT_EQ(state.YearStem, c.stem) << "'" << c.text << "'";
        EXPECT_EQ(state.YearBranch, c.branch) << "'" << c.text << "'";
        ConverterState onTheHeap;
        onTheHeap.captureYear(HeapText(c.text));
        EXPECT_EQ(onTheHeap.YearStem, c.stem) << "'" << c.text << "' on the heap";
        EXPECT_EQ(onTheHeap.YearBranch, c.branch) << "'" << c.text << "' on the heap";
    }
}

TEST(CaptureYear, NoFiniteNumberKeepsThePreviousYear)
{
    ConverterState state;
    state.captureYear("2024");
    state.captureYear("1e999");
    EXPECT_EQ(state.YearStem, 1);
    EXPECT_EQ(state.YearBranch, 5);
    state.captureYear("-1e999");
    EXPECT_EQ(state.YearStem, 1);
    EXPECT_EQ(state.YearBranch, 5);
}

TEST(CaptureDate, ValidDates)
{
    struct Case {
        std::string_view month, day, year;
        int stem, branch;
    } const cases[] = {
        {"01", "01", "1901", 6, 4},   // Ky Mao, span 0
        {"02", "05", "1901", 1, 3},   // span 35: Giap Dan
        {"12", "17", "1900", 1, 1},   // 15 days before: number 1, Giap Ty
        {"12", "16", "1900", 0, 0},   // number 0 (Quy Hoi)
        {"12", "15", "1900", 9, 11},  // number -1 reduces to Nham Tuat
        {"01", "01", "2000", 5, 7},   // Mau Ngo
        {"02", "29", "2000", 4, 6},   // leap day of a century leap year
        {"1", "5", "1901", 0, 8},     // one-digit month and day
        {"01", "01", " 1901\t", 6, 4},
        {"01", "01", "1901 ", 6, 4},   // blanks after the year, as before it
        {"01", "01", "1901\t\t", 6, 4},
        {"01", "01", "  1901", 6, 4},
        {"01", "01", "0001", 6, 4},
        {"01", "01", "1", 6, 4},
        {"12", "31", "9999", 4, 6},
    };
    for (const Case &c : cases) {
        for (const bool heap : {false, true}) {
            ConverterState state;
            const bool valid = heap ? state.captureDate(HeapText(c.month), HeapText(c.day), HeapText(c.year))
                                    : state.captureDate(c.month, c.day, c.year);
            EXPECT_TRUE(valid) << c.month << "/" << c.day << "/" << c.year;
            EXPECT_EQ(state.DayStem, c.stem) << c.month << "/" << c.day << "/" << c.year;
            EXPECT_EQ(state.DayBranch, c.branch) << c.month << "/" << c.day << "/" << c.year;
        }
    }
}

TEST(CaptureDate, ReadsNoFurtherThanItsViews)
{
    // Each text cut before the characters that would make it wrong.
    ConverterState state;
    const std::string_view month = "021", day = "059", year = "19011";
    EXPECT_TRUE(state.captureDate(month.substr(0, 2), day.substr(0, 2), year.substr(0, 4)));
    EXPECT_EQ(state.DateText, "02/05/1901");
    EXPECT_EQ(state.DayStem, 1);
    EXPECT_EQ(state.DayBranch, 3);
}

TEST(CaptureDate, InvalidDatesKeepTheDayButStoreTheText)
{
    struct Case {
        std::string_view month, day, year, text;
    } const cases[] = {
        {"02", "30", "1901", "02/30/1901"},
        {"02", "29", "1900", "02/29/1900"},   // 1900 is no leap year
        {"", "", "1901", "//1901"},           // nothing chosen in either list
        {"13", "01", "1901", "13/01/1901"},
        {"00", "10", "1901", "00/10/1901"},
        {"04", "31", "1901", "04/31/1901"},
        {"01", "01", "", "01/01/"},
        {"01", "01", "0", "01/01/0"},
        {"01", "01", "12345", "01/01/12345"},
        {"01", "01", "19 01", "01/01/19 01"},
        {"01", "01", "1901abc", "01/01/1901abc"},
        {"01", "01", "-1901", "01/01/-1901"},
        {"01", "01", "+1901", "01/01/+1901"},
        {"001", "01", "1901", "001/01/1901"},
        {" 1", "01", "1901", " 1/01/1901"},
        // A letter or a point among a year's digits, or in a list's text.
        {"01", "01", "19a1", "01/01/19a1"},
        {"01", "01", "19.1", "01/01/19.1"},
        {"01", "01", "1.9", "01/01/1.9"},
        {"01", "01", "190.", "01/01/190."},
        {"01", "01", ".190", "01/01/.190"},
        {"01", "01", "1 9", "01/01/1 9"},
        {"01", "01", "&H7", "01/01/&H7"},
        {"1a", "01", "1901", "1a/01/1901"},
        {"01", "0.", "1901", "01/0./1901"},
    };
    for (const Case &c : cases) {
        ConverterState state;
        ASSERT_TRUE(state.captureDate("02", "05", "1901"));
        EXPECT_FALSE(state.captureDate(c.month, c.day, c.year)) << c.text;
        EXPECT_FALSE(state.captureDate(HeapText(c.month), HeapText(c.day), HeapText(c.year))) << c.text;
        EXPECT_EQ(state.DateText, c.text);
        EXPECT_EQ(state.DayStem, 1) << c.text;
        EXPECT_EQ(state.DayBranch, 3) << c.text;
    }
}

TEST(CaptureHour, DoubleHours)
{
    struct Case {
        std::string_view hour, minute;
        int branch;
    } const cases[] = {
        {"0", "0", 1},     {"0", "30", 1},     {"", "", 1},         {"0", "59.99", 1},
        {"1", "0", 2},     {"2", "59", 2},     {"2", "59.95", 2},   {"3", "0", 3},
        {"8", "30", 5},    {"9", "0", 6},      {"12", "59", 7},     {"13", "0", 8},
        {"20", "59.9", 11}, {"21", "0", 0},    {"22", "59", 0},     {"22", "59.999", 0},
        {"23", "0", 1},    {"23", "59", 1},    {"23", "59.99", 1},  {"2.5", "", 2},
        {"abc", "xyz", 1}, {"10", "abc", 6},   {"1 5", "3 0", 9},
    };
    for (const Case &c : cases) {
        ConverterState state;
        state.HourBranch = 4;
        EXPECT_TRUE(state.captureHour(c.hour, c.minute)) << c.hour << ":" << c.minute;
        EXPECT_EQ(state.HourBranch, c.branch) << c.hour << ":" << c.minute;
        state.HourBranch = 4;
        EXPECT_TRUE(state.captureHour(HeapText(c.hour), HeapText(c.minute))) << c.hour << ":" << c.minute;
        EXPECT_EQ(state.HourBranch, c.branch) << c.hour << ":" << c.minute << ", on the heap";
    }
}

TEST(CaptureHour, NotATimeOfTheDayKeepsTheHour)
{
    struct Case {
        std::string_view hour, minute;
    } const cases[] = {
        {"24", "0"}, {"23", "60"}, {"1", "60"}, {"-1", "0"}, {"0", "-1"}, {"25", ""},
        {"0", "1e999"}, {"1e999", "0"}, {"-1e999", "0"}, {"23.99", "59"}, {"0", "1440"},
    };
    for (const Case &c : cases) {
        ConverterState state;
        state.HourBranch = 4;
        EXPECT_FALSE(state.captureHour(c.hour, c.minute)) << c.hour << ":" << c.minute;
        EXPECT_EQ(state.HourBranch, 4) << c.hour << ":" << c.minute;
    }
}

TEST(Captures, EachOverwritesOnlyItsOwnFields)
{
    ConverterState state;
    state.captureYear("1901");
    ASSERT_TRUE(state.captureDate("02", "05", "1901"));
    ASSERT_TRUE(state.captureHour("8", "30"));
    state.captureYear("2024");
    EXPECT_EQ(state.DateText, "02/05/1901");
    EXPECT_EQ(state.DayStem, 1);
    EXPECT_EQ(state.DayBranch, 3);
    EXPECT_EQ(state.HourBranch, 5);
}

} // namespace

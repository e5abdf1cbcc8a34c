// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// GoogleTest registers each test and each table of cases as a static object
// of its own; this file holds no Qt. clazy:excludeall=non-pod-global-static
#include "calendar/numeric.h"

#include "calendar/tests/heaptext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using calendar::cycleIndex;
using calendar::readNumber;

TEST(ReadNumber, Texts)
{
    struct Case {
        std::string_view text;
        double expected;
    } const cases[] = {
        {"1901", 1901},
        {"", 0},
        {"abc", 0},
        {"1901abc", 1901},
        {"19 01", 1901},
        {" \t1\n9\t0 1 ", 1901},
        {"-12", -12},
        {"+7", 7},
        {"- 5", -5},
        {"2.5", 2.5},
        {".5", 0.5},
        {"5.", 5},
        {".", 0},
        {"+", 0},
        {"1.2.3", 1.2},
        {"1.2.3e2", 1.2},  // the second point ends the number, exponent and all
        {"1,5", 1},
        {"1e3", 1000},
        {"5e1", 50},
        {"1E+3", 1000},
        {"2.5d2", 250},
        {"25D-1", 2.5},
        {"1e", 1},
        {"1e+", 1},
        {"1ex", 1},
        {"&H1F", 31},
        {"&H1G", 1},   // the first character of no digit ends the number
        {"&H1F,", 31},  // and so does punctuation, on either side of the digits and letters
        {"&O17.", 15},
        {"&h2/", 2},
        {"&h2:", 2},
        {"&hF@", 15},
        {"&h1`", 1},
        {"&o7-", 7},
        {"&o7+1", 7},
        {"&O7x", 7},
        {"&hff", 255},
        {"&HA", 10},
        {"&h1a", 26},
        {"&O17", 15},
        {"&o78", 7},
        {"&H", 0},
        {"&HG", 0},
        {"& h 1 0", 16},
        {"&X10", 0},
        {"-&H10", 0},
        {"0x10", 0},
        {"1e-400", 0},
        {"0.000e999", 0},
        {"00012", 12},
        {"12345678901e-10", 1.2345678901},  // an exponent of two digits
        {"19010000e-4", 1901},
        {"1.901e+12", 1.901e12},
        {"7e-123", 7e-123},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(readNumber(c.text), c.expected) << "'" << c.text << "'";
        EXPECT_EQ(readNumber(HeapText(c.text)), c.expected) << "'" << c.text << "' on the heap";
    }
}

TEST(ReadNumber, ReadsNoFurtherThanTheView)
{
    // Each view ends before the characters that would change its number.
    struct Case {
        std::string_view text;
        std::size_t length;
        double expected;
    } const cases[] = {
        {"1e23", 3, 100},  {"1e23", 2, 1},   {"1901", 2, 19},  {"2.55", 3, 2.5},
        {"&H1F", 3, 1},    {"&O17", 3, 1},   {"19 01", 3, 19}, {"&H1F", 2, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(readNumber(c.text.substr(0, c.length)), c.expected)
            << "'" << c.text << "' cut to " << c.length;
        EXPECT_EQ(readNumber(HeapText(c.text.substr(0, c.length))), c.expected)
            << "'" << c.text << "' cut to " << c.length << ", on the heap";
    }
    // A sign alone is no number, whatever follows it beyond the view.
    EXPECT_FALSE(std::signbit(readNumber(std::string_view("-5").substr(0, 1))));
}

TEST(ReadNumber, OutOfRangeIsInfinite)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(readNumber("1e999"), inf);
    EXPECT_EQ(readNumber("-1e999"), -inf);
    EXPECT_EQ(readNumber("0.001e312"), inf);
    EXPECT_EQ(readNumber(std::string(400, '9')), inf);
    EXPECT_EQ(readNumber("&H" + std::string(300, 'F')), inf);
    EXPECT_EQ(readNumber("1e99999999999999999999999"), inf);
    EXPECT_EQ(readNumber("1e-99999999999999999999999"), 0);
    // Whatever its first significant digit and where it stands.
    for (const char lead : std::string_view("123456789")) {
        const std::string digit(1, lead);
        for (const std::string &text : {digit + "e400", "0." + digit + "e400", "00" + digit + "e399",
                                        "." + digit + "e310", digit + "0.5e399"}) {
            EXPECT_EQ(readNumber(text), inf) << text;
            EXPECT_EQ(readNumber("-" + text), -inf) << "-" << text;
        }
        for (const std::string &text : {digit + "e-400", "0." + digit + "e-330", digit + "00e-400"})
            EXPECT_EQ(readNumber(text), 0) << text;
    }
}

TEST(CycleIndex, RoundsHalfToEvenAndReducesIntoRange)
{
    struct Case {
        double value;
        int length;
        int expected;
    } const cases[] = {
        {38, 10, 8},   {38, 12, 2},  {0, 10, 0},   {-1, 10, 9},   {-1, 12, 11},
        {-12, 12, 0},  {-13, 12, 11}, {2.5, 10, 2}, {3.5, 10, 4},  {-2.5, 10, 8},
        {9.5, 10, 0},  {2.4999, 10, 2}, {1e15 + 3, 10, 3}, {-1862, 10, 8}, {-1862, 12, 10},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cycleIndex(c.value, c.length), c.expected) << c.value << " mod " << c.length;
}

} // namespace

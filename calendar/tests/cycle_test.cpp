// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// GoogleTest registers each test and each table of cases as a static object
// of its own; this file holds no Qt. clazy:excludeall=non-pod-global-static
#include "calendar/cycle.h"

#include <gtest/gtest.h>

namespace {

using calendar::BranchNames;
using calendar::StemNames;
using calendar::xetcan;

TEST(CycleNames, TablesInCycleOrder)
{
    const std::array<std::string_view, 10> stems{"Giap", "At",  "Binh", "Dinh", "Mau",
                                                 "Ky",   "Canh", "Tan", "Nham", "Quy"};
    const std::array<std::string_view, 12> branches{"Ty",  "Suu", "Dan",  "Mao", "Thin", "Ty",
                                                    "Ngo", "Mui", "Than", "Dau", "Tuat", "Hoi"};
    for (std::size_t place = 1; place <= 10; ++place)
        EXPECT_EQ(StemNames[place % 10], stems[place - 1]) << "stem " << place;
    for (std::size_t place = 1; place <= 12; ++place)
        EXPECT_EQ(BranchNames[place % 12], branches[place - 1]) << "branch " << place;
}

TEST(CycleNames, SexagenaryNumberIndices)
{
    struct Case {
        int n;
        std::string_view stem, branch;
    } const cases[] = {
        {1, "Giap", "Ty"}, {16, "Ky", "Mao"}, {38, "Tan", "Suu"},
        {51, "Giap", "Dan"}, {60, "Quy", "Hoi"}, {62, "At", "Suu"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(StemNames[c.n % 10], c.stem) << c.n;
        EXPECT_EQ(BranchNames[c.n % 12], c.branch) << c.n;
    }
}

TEST(Xetcan, MonthAndHourStarts)
{
    struct Case {
        int bien;
        std::string_view dm;
        int expected;
    } const cases[] = {
        {1, "m", 3},  {1, "d", 1},  {6, "m", 3},  {6, "d", 1},   // Giap, Ky
        {2, "m", 15}, {7, "d", 13},                              // At, Canh
        {3, "m", 27}, {8, "d", 25},                              // Binh, Tan
        {4, "m", 39}, {9, "d", 37},                              // Dinh, Nham
        {0, "m", 51}, {5, "d", 49}, {5, "m", 51}, {0, "d", 49}, // Quy, Mau
        {2, "M", 13}, {1, "", 1},   {1, "m ", 1},               // only "m" is the month
    };
    for (const Case &c : cases)
        EXPECT_EQ(xetcan(c.bien, c.dm), c.expected) << c.bien << " '" << c.dm << "'";
}

} // namespace

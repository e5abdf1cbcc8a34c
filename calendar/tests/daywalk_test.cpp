// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// GoogleTest registers each test and each table of cases as a static object
// of its own; this file holds no Qt. clazy:excludeall=non-pod-global-static
#include "calendar/converterstate.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// A deliberately plain calendar, independent of <chrono>.
bool isLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

int mod(long long n, int length)
{
    return static_cast<int>(((n % length) + length) % length);
}

// Walks every day from 1 January 1 to 31 December 9999 and every impossible
// day 29 to 31 in between. Each real day is one place further in the cycle;
// 1 January 1901 is place 16.
TEST(DayWalk, EveryDayOfYearsOneTo9999)
{
    long long daysBefore1901 = 0;
    for (int year = 1; year < 1901; ++year)
        daysBefore1901 += isLeap(year) ? 366 : 365;
    long long number = 16 - daysBefore1901;

    calendar::ConverterState state;
    char month[3], day[3], year[5];
    int failures = 0;
    for (int y = 1; y <= 9999 && failures < 10; ++y) {
        std::snprintf(year, sizeof year, "%04d", y);
        for (int m = 1; m <= 12; ++m) {
            std::snprintf(month, sizeof month, "%02d", m);
            for (int d = 1; d <= 31; ++d) {
                std::snprintf(day, sizeof day, "%02d", d);
                const bool exists = d <= daysInMonth(y, m);
                const bool valid = state.captureDate(month, day, year);
                if (valid != exists || (exists && (state.DayStem != mod(number, 10) ||
                                                   state.DayBranch != mod(number, 12)))) {
                    ADD_FAILURE() << month << "/" << day << "/" << year << " valid " << valid
                                  << " stem " << state.DayStem << " branch " << state.DayBranch;
                    ++failures;
                }
                if (exists)
                    ++number;
            }
        }
    }
}

} // namespace

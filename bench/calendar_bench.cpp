// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// One whole conversion as the window drives it: the year, the date and the
// time captured from their box texts, then the four lines.

#include "calendar/convert.h"

#include <benchmark/benchmark.h>

namespace {

void CaptureAndConvert(benchmark::State &run)
{
    calendar::ConverterState state;
    for (auto _ : run) {
        state.captureYear("1901");
        state.captureDate("12", "07", "1901");
        state.captureHour("23", "15");
        auto lines = calendar::convert(state, "1901");
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(CaptureAndConvert);

} // namespace

namespace {

void CaptureYear(benchmark::State &run)
{
    calendar::ConverterState state;
    for (auto _ : run) {
        state.captureYear("1901");
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(CaptureYear);

void CaptureDate(benchmark::State &run)
{
    calendar::ConverterState state;
    for (auto _ : run)
        benchmark::DoNotOptimize(state.captureDate("12", "07", "1901"));
}
BENCHMARK(CaptureDate);

void CaptureHour(benchmark::State &run)
{
    calendar::ConverterState state;
    for (auto _ : run)
        benchmark::DoNotOptimize(state.captureHour("23", "15"));
}
BENCHMARK(CaptureHour);

void Convert(benchmark::State &run)
{
    calendar::ConverterState state;
    state.captureYear("1901");
    state.captureDate("12", "07", "1901");
    state.captureHour("23", "15");
    for (auto _ : run) {
        auto lines = calendar::convert(state, "1901");
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(Convert);

} // namespace

// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// Feeds arbitrary box texts through the three captures and the conversion.
// Every index must stay inside its name table and the four lines must keep
// their shape whatever was typed.

#include "calendar/convert.h"
#include "calendar/cycle.h"
#include "calendar/numeric.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool isName(std::string_view text, bool stems)
{
    if (stems)
        return std::find(calendar::StemNames.begin(), calendar::StemNames.end(), text) !=
               calendar::StemNames.end();
    return std::find(calendar::BranchNames.begin(), calendar::BranchNames.end(), text) !=
           calendar::BranchNames.end();
}

// prefix + stem + " " + branch, then exactly `padding` spaces, or as many as
// make the line `width` characters long.
void checkLine(const std::string &line, std::string_view prefix, std::size_t padding,
               std::size_t width = 0)
{
    check(line.compare(0, prefix.size(), prefix) == 0);
    const std::string body = line.substr(prefix.size());
    const auto end = body.find_last_not_of(' ');
    check(end != std::string::npos);
    if (width != 0)
        check(line.size() == width);
    else
        check(body.size() - end - 1 == padding);
    const std::string names = body.substr(0, end + 1);
    const auto space = names.find(' ');
    check(space != std::string::npos);
    check(isName(names.substr(0, space), true));
    check(isName(names.substr(space + 1), false));
}

// The fuzzer's texts, each in a heap buffer of exactly its length, so that
// a reader that looks past the end of its view reads past the buffer.
class Texts
{
public:
    std::string_view add(const std::string &text)
    {
        buffers_.emplace_back(new char[text.size()]);
        std::copy(text.begin(), text.end(), buffers_.back().get());
        return {buffers_.back().get(), text.size()};
    }

private:
    std::vector<std::unique_ptr<char[]>> buffers_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    Texts texts;
    const std::string_view year = texts.add(input.ConsumeRandomLengthString(64));
    const std::string_view month = texts.add(input.ConsumeRandomLengthString(8));
    const std::string_view day = texts.add(input.ConsumeRandomLengthString(8));
    const std::string_view hour = texts.add(input.ConsumeRandomLengthString(64));
    const std::string_view minute = texts.add(input.ConsumeRandomLengthString(64));
    const std::string_view yearAtOk = texts.add(input.ConsumeRemainingBytesAsString());

    check(!std::isnan(calendar::readNumber(year)));

    calendar::ConverterState state;
    state.captureYear(year);
    state.captureDate(month, day, year);
    state.captureHour(hour, minute);
    check(state.ok());

    const auto lines = calendar::convert(state, yearAtOk);
    checkLine(lines[0], " Gio : ", 0, 17);
    checkLine(lines[1], " Ngay : ", 38);
    checkLine(lines[2], "Thang: ", 38);
    checkLine(lines[3], "Nam  : ", 0);
    check(calendar::convert(state, yearAtOk) == lines);
    return 0;
}

// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "calendar/numeric.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

namespace calendar {

namespace {

// Turns the text of an input box into a double, and a double into a place in a cycle. readNumber
// drops the ignored characters, then hands the rest to readRadix after a &H or &O prefix and
// otherwise to readDecimal. readDecimal finds where the mantissa ends, takes the exponent from
// readExponent and leaves the conversion to std::from_chars. cycleIndex needs a finite value while
// readNumber can return infinity, so a caller has to check between the two.
bool isIgnored(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

int digitValue(char c)
{
    c = lower(c);
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 99; // a digit in no radix read here
}

// Builds the value from the left until a character is no digit of the radix: "1F" in hexadecimal
// gives 1, then 1 * 16 + 15 = 31. In a double a very long text grows to infinity, where an integer
// would overflow.
double readRadix(std::string_view digits, int radix)
{
    double value = 0;
    for (char c : digits) {
        const int d = digitValue(c);
        if (d >= radix)
            break;
        value = value * radix + d;
    }
    return value;
}

// The exponent that `s` starts with, "e" or "d" then digits with an optional
// sign, saturated far beyond any double's; 0 where no digit follows the
// letter, as such a letter is no exponent.
std::int64_t readExponent(std::string_view s)
{
    if (s.empty() || (lower(s[0]) != 'e' && lower(s[0]) != 'd'))
        return 0;
    std::size_t j = 1;
    bool negative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
        negative = s[j] == '-';
        ++j;
    }
    constexpr std::int64_t saturation = 1'000'000'000'000'000;
    std::int64_t exponent = 0;
    for (; j < s.size() && isDigit(s[j]); ++j) {
        // Below the limit one more digit gives less than 10^16, which fits; later digits are still
        // passed over.
        if (exponent < saturation)
            exponent = exponent * 10 + (s[j] - '0');
    }
    return negative ? -exponent : exponent;
}

double readDecimal(std::string_view s)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }

    const std::size_t start = i;
    bool point = false;
    bool anyDigit = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i]))
            anyDigit = true;
        else if (s[i] == '.' && !point)
            point = true;
        else
            break;
    }
    const std::string_view mantissa = s.substr(start, i - start);
    if (!anyDigit)
        return 0;

    const std::int64_t exponent = readExponent(s.substr(i));

    std::string withExponent;
    std::string_view text = mantissa;
    if (exponent != 0) {
        withExponent.append(mantissa).append(1, 'e').append(std::to_string(exponent));
        text = withExponent;
    }
    double value = 0;
#if defined(__cpp_lib_to_chars)
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
#else
    // A C++ library without from_chars for double (emscripten's, for the
    // web): its C library's strtod reads the text alike, nearest double and
    // all, in the one locale, "C", that it has. Out of range, it gives the
    // infinity or the zero that the lines below work out.
    const std::string terminated(text);
    value = std::strtod(terminated.c_str(), nullptr);
    const std::errc ec{};
#endif
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small: the power of ten of the first significant
        // digit tells which.
        const std::size_t pointAt = std::min(mantissa.find('.'), mantissa.size());
        const std::size_t lead = mantissa.find_first_of("123456789");
        const std::int64_t power = lead < pointAt
                                       ? static_cast<std::int64_t>(pointAt - lead - 1)
                                       : -static_cast<std::int64_t>(lead - pointAt);
        const bool overflow = lead != std::string_view::npos && power + exponent > 0;
        value = overflow ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

} // namespace

double readNumber(std::string_view text)
{
    std::string stripped;
    const bool anyIgnored = std::any_of(text.begin(), text.end(), isIgnored);
    if (anyIgnored)
        std::copy_if(text.begin(), text.end(), std::back_inserter(stripped),
                     [](char c) { return !isIgnored(c); });
    // s may point into stripped, which therefore has to live until the return.
    const std::string_view s = anyIgnored ? std::string_view(stripped) : text;

    if (s.size() >= 2 && s[0] == '&') {
        const char prefix = lower(s[1]);
        if (prefix == 'h')
            return readRadix(s.substr(2), 16);
        if (prefix == 'o')
            return readRadix(s.substr(2), 8);
    }
    return readDecimal(s);
}

int cycleIndex(double value, int length)
{
    // std::fmod keeps the sign of the value, so -1 with length 10 stays -1 and becomes 9 below.
    // Reducing before the cast keeps the number within int.
    const double r = std::fmod(std::nearbyint(value), static_cast<double>(length));
    const int index = static_cast<int>(r);
    return index < 0 ? index + length : index;
}

} // namespace calendar

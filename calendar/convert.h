// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/converterstate.h"

#include <array>
#include <string>
#include <string_view>

namespace calendar {

// The hour, day, month and year lines for the captured state. yearText is the
// year as typed now, which may differ from the one captured: the solar month
// table's bounds are the month/day prefixes followed by it, compared with
// state.DateText as text.
// The state is only read, so converting twice gives the same lines. A state
// that is not ok(), whose indices name no stem or branch, gives four empty
// lines.
std::array<std::string, 4> convert(const ConverterState &state, std::string_view yearText);

} // namespace calendar

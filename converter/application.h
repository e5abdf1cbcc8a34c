// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

namespace converter {

// Sets up the application for the converter window: its style, the design's
// font stand-ins and what a screen reader is told of the window's controls.
// Once, after the QApplication is made and before the window: stemconv's
// main() and the tests call it alike, so that both show the same window.
void prepareApplication();

} // namespace converter

// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace converter {

// Whether the X server gives `window` the keyboard, where the application
// runs on X11; false elsewhere.
// Qt can lose track of it: see Form1::changeEvent.
bool hasX11InputFocus(const QWidget *window);

} // namespace converter

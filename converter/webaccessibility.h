// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

class QString;
class QWidget;

// What a screen reader finds of a window in a browser's page. Qt for
// WebAssembly mirrors the window's controls as elements of the page, behind
// the window's picture, once its "Enable Screen Reader" button is pressed;
// it names the buttons and the captions, but gives the boxes, the lists and
// the rest no name and no role. Built for the web alone.
namespace converter::webaccessibility {

// Has Qt mirror `window`'s controls at once, and names each element, with
// its role, as the control's interface names it: once, when the window has
// shown.
void mirror(QWidget *window);

// Brings the elements of `window` up to date with their controls' values.
void update(QWidget *window);

// Tells `text` to the reader at once, from a live region of the page in
// `window`.
void announce(QWidget *window, const QString &text);

} // namespace converter::webaccessibility

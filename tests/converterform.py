# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
"""What the checks know of the converter window as its users meet it: its
title, the form they fill in from the year box, and what the window shows
and says for it."""

TITLE = "Convert To Lunar Calendar By Can & Chi"

# 5 February 1901 at 8:30, as xdotool types it: each text after "type:",
# then Tab to the next box; the last Tab reaches OK.
FORM = ["type:1901", "Tab", "type:02", "Tab", "type:05", "Tab", "type:8", "Tab", "type:30", "Tab"]

# Its four lines as Copy puts them on the clipboard, hour to year.
LINES = [" Gio : Mau Thin", " Ngay : Giap Dan", "Thang: Canh Dan", "Nam  : Tan Suu"]

# And as a screen reader says them: each without its padding.
SPOKEN = [" ".join(line.split()) for line in LINES]

# Where the window draws text, in pixels of its client area: the captions
# whole, the inputs and the result lines inside their frames.
TEXTS = [(24, 16, 105, 25), (24, 56, 105, 25), (24, 96, 105, 25), (24, 136, 49, 25),
         (144, 136, 49, 25), (147, 19, 99, 19), (147, 59, 80, 15), (147, 99, 80, 15),
         (83, 139, 43, 15), (203, 139, 43, 15),
         (16, 176, 257, 25), (16, 208, 257, 25), (16, 240, 257, 25), (16, 272, 257, 25)]
# And its two buttons.
BUTTONS = [(304, 176, 105, 25), (304, 224, 105, 41)]

#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
"""The design's Windows families for the Windows tests, as Windows has them
installed: copies of their Liberation metric twins under the families'
own names, so that a control that asks for the wrong one of them shows it.

    python3 tests/designfonts.py FOLDER

Needs fontTools (Debian package python3-fonttools)."""
import os
import sys

from fontTools.ttLib import TTFont

LIBERATION = "/usr/share/fonts/truetype/liberation"
# Each family the design names, its twin, and the styles the window uses.
FAMILIES = [("MS Sans Serif", "LiberationSans", ["Regular", "Bold"]),
            ("Arial", "LiberationSans", ["Regular", "Bold"]),
            ("Times New Roman", "LiberationSerif", ["Regular", "Italic"])]


def renamed(family, twin, style, folder):
    font = TTFont(os.path.join(LIBERATION, "%s-%s.ttf" % (twin, style)))
    postscript = "%s-%s" % (family.replace(" ", ""), style)
    names = {1: family, 2: style, 4: "%s %s" % (family, style) if style != "Regular" else family,
             6: postscript, 16: family, 17: style}
    for record in font["name"].names:
        if record.nameID in names:
            record.string = names[record.nameID]
    path = os.path.join(folder, postscript + ".ttf")
    font.save(path)
    return path


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    os.makedirs(sys.argv[1], exist_ok=True)
    for family, twin, styles in FAMILIES:
        for style in styles:
            renamed(family, twin, style, sys.argv[1])


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
"""Reads each program's icons as the desktop shells read them:
    python3 tests/icon-check.py [DATADIR]     # default /usr/share

For stemconv and cyclecal, every icon under DATADIR/icons/hicolor must be
taken by its content alone for what its name says (GLib's guess, which
GNOME's loaders go by), be loaded by GdkPixbuf from its bytes alone, as
GNOME Shell does, and by Qt, as KDE Plasma does, at the sizes a dash or a
task bar asks for, and show something at each of them."""

import glob
import os
import sys

import gi

gi.require_version("GdkPixbuf", "2.0")
from gi.repository import GdkPixbuf, Gio, GLib  # noqa: E402

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
from PyQt6.QtCore import QSize  # noqa: E402
from PyQt6.QtGui import QGuiApplication, QIcon, QImage  # noqa: E402

PROGRAMS = ("stemconv", "cyclecal")
SIZES = (16, 24, 32, 48, 64, 96, 128, 256)
TYPES = {".svg": "image/svg+xml", ".png": "image/png"}


def pixbuf_at(data, size):
    """GdkPixbuf's loader, told nothing but the bytes, as a shell's icon
    theme loads from a stream; at its own size where size is None."""
    loader = GdkPixbuf.PixbufLoader()
    if size:
        loader.set_size(size, size)
    loader.write(data)
    loader.close()
    return loader.get_pixbuf()


def pixbuf_shows(pixbuf):
    if not pixbuf.get_has_alpha():
        return True
    pixels = pixbuf.get_pixels()
    channels = pixbuf.get_n_channels()
    return any(pixels[i + 3] for i in range(0, len(pixels), channels))


def qt_shows(image):
    image = image.convertToFormat(QImage.Format.Format_ARGB32)
    return any(image.pixelColor(x, y).alpha()
               for y in range(image.height()) for x in range(image.width()))


def check(path):
    """The problems of one icon file, as lines."""
    problems = []
    with open(path, "rb") as f:
        data = f.read()
    want = TYPES[os.path.splitext(path)[1]]
    guessed, _ = Gio.content_type_guess(None, data)
    if Gio.content_type_get_mime_type(guessed) != want:
        problems.append("its content reads as %s, not %s" % (guessed, want))
    # A bitmap is drawn at its own size; a scalable icon at each size asked for.
    sizes = SIZES if want == "image/svg+xml" else (None,)
    icon = QIcon(path)
    for size in sizes:
        try:
            pixbuf = pixbuf_at(data, size)
        except GLib.Error as error:
            problems.append("GdkPixbuf at %s: %s" % (size or "its size", error.message))
            pixbuf = None
        if pixbuf is not None and not pixbuf_shows(pixbuf):
            problems.append("GdkPixbuf at %s: nothing shows" % (size or "its size"))
        wanted = QSize(size, size) if size else QImage(path).size()
        image = icon.pixmap(wanted).toImage()
        if image.isNull() or image.size() != wanted:
            problems.append("Qt at %s: no picture of that size" % (size or "its size"))
        elif not qt_shows(image):
            problems.append("Qt at %s: nothing shows" % (size or "its size"))
    return problems


def main():
    datadir = sys.argv[1] if len(sys.argv) > 1 else "/usr/share"
    # Qt draws only while an application exists.
    application = QGuiApplication(sys.argv[:1])
    failed = False
    for program in PROGRAMS:
        paths = sorted(glob.glob(os.path.join(datadir, "icons/hicolor/*/apps", program + ".*")))
        if not paths:
            print("FAIL: no icon of %s under %s" % (program, datadir))
            failed = True
        for path in paths:
            problems = check(path)
            for problem in problems:
                print("FAIL: %s: %s" % (path, problem))
            if not problems:
                print("%s: read by GLib, GdkPixbuf and Qt" % path)
            failed = failed or bool(problems)
    del application
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

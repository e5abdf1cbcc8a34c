#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
"""Both programs on the desktops people use: KDE and GNOME, light and dark.

    python3 tests/desktop-check.py STEMCONV CYCLECAL

Installs Debian's Qt integration of each desktop, then, under Xvfb (at 96
dpi, as KDE and GNOME at 100 %) with openbox, opens both programs in each
setup and drives them the same way: the form filled (1901, 02, 05, 8, 30,
OK), the month list open, the date message, the butterfly window. Each
screenshot of the converter window is compared with the one taken without a
desktop's integration (Qt's Fusion and its own colours): nothing may differ
outside the two buttons. Every button's label must stand at least 4.5 : 1
against its face, and the butterfly window must be white. Prints what it
measured per setup; the screenshots are kept in $DESKTOP_CHECK_SHOTS when that
is set. Runs on Debian 13 (Debian 12 has no Qt 6 Breeze).
"""
import collections
import os
import shutil
import subprocess
import sys
import tempfile
import time

import headlessx
from converterform import FORM, TITLE as CONVERTER

MARKER = "CYCLECAL_DESKTOP_CHECK_BUS"
PACKAGES = ["xvfb", "openbox", "xdotool", "x11-utils", "x11-xserver-utils", "imagemagick", "dbus",
            "kde-style-breeze", "plasma-integration", "fonts-noto-core", "qt6-gtk-platformtheme",
            "qgnomeplatform-qt6", "adwaita-qt6", "qt6-svg-plugins", "gsettings-desktop-schemas", "libglib2.0-bin"]

# Places in the converter's client area, in pixels: the buttons, and where a
# click opens the month list.
OK_BUTTON = (304, 176, 105, 25)
EXIT_BUTTON = (304, 224, 105, 41)
MONTH_LIST = (194, 66)
BUTTERFLY_EXIT = (10, 10, 105, 33)
LEAST_CONTRAST = 4.5


def setups():
    """Name, extra arguments, environment and files of each desktop."""
    kde_font = "[General]\nfont=Noto Sans,10,-1,5,50,0,0,0,0,0\n[KDE]\nwidgetStyle=Breeze\n"

    def kde(scheme):
        with open("/usr/share/color-schemes/%s.colors" % scheme) as f:
            colours = "".join(line for line in f if not line.startswith("[General]"))
        return {".config/kdeglobals": kde_font + colours}

    gtk_dark = {".config/gtk-3.0/settings.ini": "[Settings]\ngtk-application-prefer-dark-theme=1\n"}
    return [
        ("Fusion (no desktop)", [], {}, {}, None),
        ("Breeze style", ["-style", "breeze"], {}, {}, None),
        ("KDE Plasma light", [], {"QT_QPA_PLATFORMTHEME": "kde"}, kde("BreezeLight"), None),
        ("KDE Plasma dark", [], {"QT_QPA_PLATFORMTHEME": "kde"}, kde("BreezeDark"), None),
        ("GTK 3 light", [], {"QT_QPA_PLATFORMTHEME": "gtk3"}, {}, None),
        ("GTK 3 Adwaita-dark", [], {"QT_QPA_PLATFORMTHEME": "gtk3"}, gtk_dark, None),
        ("QGnomePlatform light", [], {"QT_QPA_PLATFORMTHEME": "gnome"}, {}, "default"),
        ("QGnomePlatform dark", [], {"QT_QPA_PLATFORMTHEME": "gnome"}, {}, "prefer-dark"),
    ]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    headlessx.on_own_session_bus(MARKER, PACKAGES)
    stemconv, cyclecal = (os.path.abspath(p) for p in sys.argv[1:])
    started = time.monotonic()
    failures = []
    with Screen() as screen:
        reference = None
        for name, arguments, env, files, scheme in setups():
            shots = screen.run_setup(name, stemconv, cyclecal, arguments, env, files, scheme)
            if reference is None:
                reference = shots
            failures += judge(name, shots, reference)
    print("desktop check: %d setups in %.0f s" % (len(setups()), time.monotonic() - started))
    if failures:
        print("\n".join("FAIL: " + f for f in failures), file=sys.stderr)
        sys.exit(1)
    print("every setup drawn as without a desktop, outside the buttons; every label readable")


def differences(image, reference, origin, masks):
    """Pixels that differ, outside the masked rectangles (in the client area
    whose top left corner is at origin)."""
    if (image.width, image.height) != (reference.width, reference.height):
        return image.width * image.height
    masked = set()
    for x, y, w, h in masks:
        for j in range(y, y + h):
            for i in range(x, x + w):
                masked.add((origin[0] + i, origin[1] + j))
    count = 0
    step = 3 * image.width
    for row in range(image.height):
        a = image.pixels[row * step:(row + 1) * step]
        b = reference.pixels[row * step:(row + 1) * step]
        if a == b:
            continue
        for column in range(image.width):
            if a[3 * column:3 * column + 3] != b[3 * column:3 * column + 3] and \
               (column, row) not in masked:
                count += 1
    return count


def judge(name, shots, reference):
    failures = []
    print("== %s" % name)
    origin = shots["origin"]
    for shot in ("form", "list"):
        if reference["origin"] != origin:
            count = -1
        else:
            count = differences(shots[shot], reference[shot], origin, [OK_BUTTON, EXIT_BUTTON])
        print("   %-7s pixels that differ from Fusion outside the buttons: %d" % (shot, count))
        if count != 0:
            failures.append("%s: the %s shot differs from Fusion (%s)" % (name, shot, shots[shot].path))
    form = shots["form"]
    for label, rect in (("OK", OK_BUTTON), ("Exit", EXIT_BUTTON)):
        rect = (origin[0] + rect[0], origin[1] + rect[1], rect[2], rect[3])
        ratio, face = headlessx.label_contrast(form, rect)
        print("   %-7s label %.1f : 1 on face %s" % (label, ratio, face))
        if ratio < LEAST_CONTRAST:
            failures.append("%s: %s's label %.1f : 1" % (name, label, ratio))
    message = shots["message"]
    ratio, face = headlessx.label_contrast(message, (0, 0, message.width, message.height))
    print("   message text %.1f : 1 on %s" % (ratio, face))
    if ratio < LEAST_CONTRAST:
        failures.append("%s: the message box's text %.1f : 1" % (name, ratio))
    butterfly = shots["butterfly"]
    ratio, face = headlessx.label_contrast(butterfly, BUTTERFLY_EXIT)
    ground = collections.Counter(butterfly.pixels[i:i + 3] for i in
                                 range(0, len(butterfly.pixels), 3 * 97)).most_common(1)[0][0]
    print("   butterfly window %s, Exit's label %.1f : 1 on %s" % (tuple(ground), ratio, face))
    if tuple(ground) != (255, 255, 255):
        failures.append("%s: the butterfly window is %s, not white" % (name, tuple(ground)))
    if ratio < LEAST_CONTRAST:
        failures.append("%s: the butterfly's Exit label %.1f : 1" % (name, ratio))
    return failures


class Screen:
    """Xvfb at 96 dpi with openbox, on the session bus this run started."""

    def __enter__(self):
        self.work = tempfile.mkdtemp(prefix="desktop-check.")
        self.shots = os.environ.get("DESKTOP_CHECK_SHOTS") or os.path.join(self.work, "shots")
        os.makedirs(self.shots, exist_ok=True)
        self.processes = []
        env = os.environ.copy()
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE",
                     "QT_SCALE_FACTOR", "QT_FONT_DPI", "GTK_THEME", "XDG_CURRENT_DESKTOP",
                     "DESKTOP_SESSION", "KDE_FULL_SESSION"):
            env.pop(name, None)
        runtime = os.path.join(self.work, "runtime")
        os.mkdir(runtime, 0o700)
        env.update(XDG_RUNTIME_DIR=runtime, LANG=env.get("LANG") or "C.UTF-8")
        self.env = env
        headlessx.start_xvfb(self.processes, env)
        subprocess.run(["xrdb", "-merge"], input=b"Xft.dpi: 96\n", env=env, check=True)
        headlessx.start(self.processes, ["openbox"], env)
        time.sleep(1)
        return self

    def __exit__(self, *exc):
        headlessx.stop_all(self.processes)
        shutil.rmtree(self.work, ignore_errors=True)

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool"] + list(arguments), env=self.env, capture_output=True,
                              text=True).stdout.split()

    def window(self, title):
        found = []

        def search():
            found[:] = self.xdotool("search", "--onlyvisible", "--name", "^%s$" % title)
            return bool(found)
        headlessx.wait_for(search, "the window '%s'" % title)
        time.sleep(0.8)
        return found[0]

    def origin(self, window):
        """Where the client area's top left corner stands on the screen."""
        info = subprocess.run(["xwininfo", "-id", window], env=self.env, capture_output=True,
                              text=True, check=True).stdout
        fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]))

    def keys(self, *keys):
        headlessx.press(self.env, keys, type_delay=60, pause=0.25)
        time.sleep(0.6)

    def shot(self, setup, name, window="root"):
        path = os.path.join(self.shots, "%s-%s.png" % (setup.split(" (")[0].replace(" ", "_"), name))
        self.xdotool("mousemove", "1020", "760")
        time.sleep(0.3)
        subprocess.run(["import", "-window", window, path], env=self.env, check=True)
        return headlessx.Image(path)

    def run_setup(self, name, stemconv, cyclecal, arguments, extra, files, scheme):
        home = tempfile.mkdtemp(prefix="home.", dir=self.work)
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(home, path)), exist_ok=True)
            with open(os.path.join(home, path), "w") as f:
                f.write(text)
        # GNOME's settings in a file of this home, where both gsettings and
        # the program find them.
        env = dict(self.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"), GSETTINGS_BACKEND="keyfile", **extra)
        if scheme:
            subprocess.run(["gsettings", "set", "org.gnome.desktop.interface", "color-scheme", scheme],
                           env=env, check=True)
        shots = {}
        converter = subprocess.Popen([stemconv] + arguments, env=env)
        try:
            window = self.window(CONVERTER)
            self.xdotool("windowactivate", "--sync", window)
            shots["origin"] = self.origin(window)
            self.keys(*FORM, "Return")
            shots["form"] = self.shot(name, "form")
            self.xdotool("mousemove", str(shots["origin"][0] + MONTH_LIST[0]),
                         str(shots["origin"][1] + MONTH_LIST[1]), "click", "1")
            time.sleep(0.8)
            shots["list"] = self.shot(name, "list")
            # The popup closed, a wrong day, and the day list left.
            self.keys("Escape", "Tab", "type:30", "Tab")
            message = self.window("Wrong Date")
            shots["message"] = self.shot(name, "message", message)
            self.keys("Return")
        finally:
            converter.terminate()
            converter.wait()
        butterfly = subprocess.Popen([cyclecal] + arguments, env=env)
        try:
            window = self.window("Butterfly")
            shots["butterfly"] = self.shot(name, "butterfly", window)
        finally:
            butterfly.terminate()
            butterfly.wait()
        return shots


if __name__ == "__main__":
    main()

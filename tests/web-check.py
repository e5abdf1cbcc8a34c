#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
"""The web pages as their visitors meet them, in Debian's Chromium.

    python3 tests/web-check.py SITE LINUX_STEMCONV

Serves SITE, the folder "sh tools/setup.sh web" builds, on 127.0.0.1 and
drives Chromium through the DevTools protocol (tests/web/check.mjs, with
npm's puppeteer-core): the window at its size, titled as it is; the form
typed and the lines copied by Ctrl+C onto the browser's clipboard; what
the browser's accessibility tree names; the date message once, the day
typed after it; Exit and the page after it; a 360-pixel phone, by taps and
a soft keyboard's text; a second visit with no network; the butterfly's
page; no request to another site. Then compares the converted window with
LINUX_STEMCONV's, the same program built for Linux, on an Xvfb, outside
the texts and the buttons. The screenshots are kept in $WEB_CHECK_SHOTS
when that is set.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

import headlessx
from converterform import BUTTONS, FORM, LINES, SPOKEN, TEXTS, TITLE

PACKAGES = ["chromium", "nodejs", "npm", "xvfb", "xauth", "openbox", "xdotool", "x11-utils",
            "imagemagick", "fonts-liberation"]
HERE = os.path.dirname(os.path.abspath(__file__))

# What the browser's accessibility tree holds of the converter, in order:
# each box, list, picture and button named as the desktop's tree names it.
TREE = ['textbox "Calendar Year :"',
        'image "A beach: the sea, sand, a palm tree, the sun, clouds and birds"',
        'combobox "Calendar Month :"', 'combobox "Calendar Date :"', 'textbox "Hour:"',
        'textbox "Minute:"', 'textbox "Hour"', 'textbox "Day"', 'textbox "Month"', 'textbox "Year"',
        'button "OK"', 'button "Exit"']
FACTS = {
    "title": TITLE, "butterflyTitle": "Butterfly", "form": FORM, "lines": LINES, "spoken": SPOKEN,
    "tree": TREE, "yearBox": "Calendar Year :", "resultNames": ["Hour", "Day", "Month", "Year"],
    # On the phone: the year from the soft keyboard, the month and the day
    # picked from their lists by taps, the hour and the minute typed.
    "taps": [["combobox", "Calendar Month :", {"index": 1, "count": 12}],
             ["combobox", "Calendar Date :", {"index": 4, "count": 31}]],
    "typed": [["Hour:", "8"], ["Minute:", "30"]],
    # What the converter's first visit may send, its service worker's
    # copies included.
    "mostBytes": 3.5e6,
}

failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)


def linux_shot(env, linux_stemconv, shots, processes):
    """The Linux window with the form typed and converted; what the program
    wrote on standard error is shown where its window does not come."""
    headlessx.start_xvfb(processes, env)
    headlessx.start(processes, ["openbox"], env)
    linux_env = dict(env, QT_QPA_PLATFORM="xcb")
    errors = tempfile.TemporaryFile()
    processes.append(subprocess.Popen([linux_stemconv], env=linux_env, stdout=subprocess.DEVNULL,
                                      stderr=errors))
    found = headlessx.poll(
        lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % TITLE], env=env,
                               capture_output=True, text=True).stdout.split(), 120)
    if not found:
        errors.seek(0)
        sys.exit("the Linux window did not show on %s; its standard error:\n%s"
                 % (env["DISPLAY"], errors.read().decode(errors="replace")[-3000:]))
    window = found[0]
    subprocess.run(["xdotool", "windowactivate", "--sync", window], env=env, capture_output=True)
    headlessx.press(env, FORM, 80, 0.3)
    headlessx.press(env, ["Return"], 80, 0.3)
    path = os.path.join(shots, "stemconv-linux.png")
    headlessx.wait_for(lambda: subprocess.run(["import", "-window", window, path], env=env).returncode == 0,
                       "the Linux window's shot")
    return path


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    site, linux_stemconv = (os.path.abspath(a) for a in sys.argv[1:])
    headlessx.install(PACKAGES)
    modules = os.path.join(HERE, "web")
    subprocess.run(["npm", "ci", "--no-audit", "--no-fund", "--loglevel=error"], cwd=modules, check=True)
    work = tempfile.mkdtemp(prefix="web-check.")
    shots = os.environ.get("WEB_CHECK_SHOTS") or work
    os.makedirs(shots, exist_ok=True)
    env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "DISPLAY"))}
    env["HOME"] = work
    processes = []
    try:
        linux = linux_shot(env, linux_stemconv, shots, processes)
        headlessx.stop_all(processes)
        browser = subprocess.run(["node", os.path.join(modules, "check.mjs"), site, shots, json.dumps(FACTS)],
                                 env=env, text=True, capture_output=True, timeout=280)
        print(browser.stdout, end="")
        failures.extend(line for line in browser.stdout.splitlines() if line.startswith("FAIL"))
        check(browser.returncode == 0, "the browser's checks ran to their end%s" % (
            "" if browser.returncode == 0 else ": " + browser.stderr[-2000:]))
        web = os.path.join(shots, "stemconv-web.png")
        if os.path.exists(web):
            first, second = headlessx.Image(web), headlessx.Image(linux)
            check((first.width, first.height) == (second.width, second.height),
                  "the window is %dx%d in the page, %dx%d on Linux" % (first.width, first.height,
                                                                       second.width, second.height))
            if (first.width, first.height) == (second.width, second.height):
                count = headlessx.differing(first, second, TEXTS + BUTTONS)
                check(count == 0, "outside texts and buttons, %d pixels differ from Linux's window" % count)
    finally:
        headlessx.stop_all(processes)
        if "WEB_CHECK_SHOTS" not in os.environ:
            shutil.rmtree(work, ignore_errors=True)
    if failures:
        sys.exit("%d check(s) failed:\n  %s" % (len(failures), "\n  ".join(failures)))
    print("web-check: all passed")


if __name__ == "__main__":
    main()

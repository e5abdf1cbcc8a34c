#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
"""What a blind user hears: both programs driven by keys under the Orca
screen reader, headless.

    python3 tests/orca-check.py STEMCONV CYCLECAL BARE_WINDOW

Starts Xvfb, a session bus of its own, openbox, the accessibility bus,
speech-dispatcher (espeak-ng, into an ALSA null device) and Orca with a
debug log (kept as $ORCA_CHECK_LOG when that is set), then each program.
ORCA_CHECK_FLAT_REVIEW=1 adds a step that reads the result lines by Orca's
flat review. Every step presses keys with xdotool and
takes what Orca said until it fell quiet: the lines of its log that start
"SPEECH OUTPUT:". Prints the transcript, and fails when a step does not say
what it must, says a caption or value more than once, says what it must not
(a result of an earlier conversion), or stemconv writes to standard error
what BARE_WINDOW (a button and a message box of Qt's, nothing of the
project's) does not write under the same Orca when driven the same way:
such lines are Qt's own, and are printed, not hidden.
"""
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import headlessx
from converterform import SPOKEN, TITLE

MARKER = "CYCLECAL_ORCA_CHECK_BUS"
PACKAGES = ["orca", "speech-dispatcher", "speech-dispatcher-espeak-ng", "espeak-ng", "at-spi2-core",
            "python3-pyatspi", "dbus", "dbus-x11", "xvfb", "x11-utils", "openbox", "xdotool",
            "libglib2.0-bin"]


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    headlessx.on_own_session_bus(MARKER, PACKAGES)
    stemconv, cyclecal, bare = (os.path.abspath(p) for p in sys.argv[1:])
    with Desktop() as desktop:
        qt_own = bare_steps(desktop, bare)
        failures = converter_steps(desktop, stemconv, qt_own) + butterfly_steps(desktop, cyclecal)
    if failures:
        print("\n".join("FAIL: " + f for f in failures), file=sys.stderr)
        sys.exit(1)
    print("Orca spoke every step as expected")


class Desktop:
    """Xvfb, openbox, the accessibility bus, speech and Orca, in a home of
    their own."""

    def __enter__(self):
        self.home = tempfile.mkdtemp(prefix="orca-check.")
        self.processes = []
        env = os.environ.copy()
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"):
            env.pop(name, None)
        runtime = os.path.join(self.home, "runtime")
        os.mkdir(runtime, 0o700)
        env.update(HOME=self.home, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                   XDG_DATA_HOME=os.path.join(self.home, ".local/share"),
                   XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
                   LANG="C.UTF-8")
        self.env = env
        with open(os.path.join(self.home, ".asoundrc"), "w") as f:
            f.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
        speechd = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(os.path.join(speechd, "modules"))
        with open(os.path.join(speechd, "speechd.conf"), "w") as f:
            f.write('AudioOutputMethod "alsa"\n'
                    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                    'DefaultModule espeak-ng\n'
                    'DisableAutoSpawn\n')

        headlessx.start_xvfb(self.processes, env)
        self.start(["openbox"])
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        subprocess.run(["gsettings", "set", "org.gnome.desktop.interface", "toolkit-accessibility",
                        "true"], env=env, capture_output=True)
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0"])

        # Orca's log, written a line at a time so that each step reads all of
        # what was said before it.
        self.log = os.path.join(self.home, "orca.log")
        # Orca logs everything it does; what it says is logged at its
        # information level, and all the rest slows it down.
        launcher = ("import builtins, runpy, sys\n"
                    "_open = builtins.open\n"
                    "def line_buffered(file, mode='r', *args, **kwargs):\n"
                    "    if file == sys.argv[2] and 'w' in mode:\n"
                    "        import orca.debug\n"
                    "        orca.debug.debugLevel = orca.debug.LEVEL_INFO\n"
                    "        return _open(file, mode, 1)\n"
                    "    return _open(file, mode, *args, **kwargs)\n"
                    "builtins.open = line_buffered\n"
                    "runpy.run_path('/usr/bin/orca', run_name='__main__')\n")
        orca = shutil.which("orca")
        with open(orca) as f:
            python = f.readline()[2:].strip()  # Orca's own, which has its modules
        self.start([python, "-c", launcher.replace("/usr/bin/orca", orca), "--debug-file", self.log,
                    "--replace"])
        headlessx.wait_for(lambda: "Screen reader on" in self.read_log(), "Orca", seconds=60)
        self.settle()
        return self

    def __exit__(self, *exc):
        headlessx.stop_all(self.processes, seconds=5)
        if os.environ.get("ORCA_CHECK_LOG"):
            shutil.copy(self.log, os.environ["ORCA_CHECK_LOG"])
        shutil.rmtree(self.home, ignore_errors=True)

    def start(self, command):
        return headlessx.start(self.processes, command, self.env)

    def read_log(self):
        try:
            with open(self.log, errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def speech(self):
        # SPEECH OUTPUT: 'text' and, for most, the voice it is spoken in.
        return re.findall(r"SPEECH OUTPUT: '(.*?)'(?: ?[\[{].*)?$", self.read_log(), re.MULTILINE)

    def settle(self, quiet=1.5, longest=8.0):
        """Waits until Orca has said nothing new for `quiet` seconds."""
        said = len(self.speech())
        start = last = time.monotonic()
        while time.monotonic() - last < quiet and time.monotonic() - start < longest:
            time.sleep(0.1)
            now = len(self.speech())
            if now != said:
                said, last = now, time.monotonic()

    def program(self, path, stderr):
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        process = subprocess.Popen([path], env=env, stdout=subprocess.DEVNULL, stderr=stderr)
        self.processes.append(process)
        # Its window activated, as a window manager does for a window the user
        # opens.
        windows = []

        def shown():
            windows[:] = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                                        env=self.env, capture_output=True, text=True).stdout.split()
            return bool(windows)
        headlessx.wait_for(shown, os.path.basename(path))
        subprocess.run(["xdotool", "windowactivate", "--sync", windows[-1]], env=self.env,
                       capture_output=True)
        return process

    def keys(self, *keys):
        headlessx.press(self.env, keys, type_delay=120, pause=0.15)


class Transcript:
    def __init__(self, desktop, program):
        self.desktop = desktop
        self.program = program
        self.failures = []
        self.heard = len(desktop.speech())

    def step(self, name, keys, must=(), must_not=(), once=()):
        """Presses `keys`, then checks what Orca said: every text of `must`,
        each of `once` exactly once, none of `must_not`."""
        self.desktop.keys(*keys)
        self.desktop.settle()
        speech = self.desktop.speech()
        said = speech[self.heard:]
        self.heard = len(speech)
        print("%-40s %s" % (name + ":", " | ".join(said) if said else "(nothing)"))
        text = "\n".join(said)
        flat = re.sub(r"\s+", " ", text)
        for expected in must:
            if expected not in flat:
                self.failures.append("%s, %s: did not say %r" % (self.program, name, expected))
        for expected in once:
            if flat.count(expected) != 1:
                self.failures.append("%s, %s: said %r %d times, not once"
                                     % (self.program, name, expected, flat.count(expected)))
        for unexpected in must_not:
            if unexpected in flat:
                self.failures.append("%s, %s: said %r" % (self.program, name, unexpected))


# Qt's bridge gives the reader 100 ms to answer each key, then says so and
# hands the key on itself: the reader's timing on a busy machine, which the
# bare window's few keys may not happen to meet. Printed, and taken as Qt's.
QT_KEY_TIMING = ("QSpiApplication::keyEventError ",
                 "QSpiApplication::notifyKeyboardListenerCallback with no queued key called")


def shape(line):
    """A line of standard error with its numbers (object paths, counts) left out."""
    return re.sub(r"[0-9]+", "#", line.strip())


def bare_steps(desktop, bare):
    """What Qt alone writes on standard error under this Orca: the bare
    window opened, its message box opened and closed, twice."""
    print("== a bare Qt window")
    errors = tempfile.TemporaryFile()
    t = Transcript(desktop, "bare window")
    process = desktop.program(bare, errors)
    t.step("window opens", [])
    for _ in range(2):
        t.step("Space opens the message box", ["space"])
        t.step("Return closes it", ["Return"])
    process.terminate()
    process.wait()
    errors.seek(0)
    lines = [line for line in errors.read().decode(errors="replace").splitlines() if line.strip()]
    print("its standard error: %d lines" % len(lines))
    for line_shape, count in sorted(collections.Counter(shape(line) for line in lines).items()):
        print("  %4d x %s" % (count, line_shape))
    return {shape(line) for line in lines}

RESULTS_1901 = SPOKEN
RESULTS_2024 = ["Gio : Mau Thin", "Ngay : Ky Hoi", "Thang: Binh Dan", "Nam : Giap Thin"]


def converter_steps(desktop, stemconv, qt_own):
    print("== stemconv")
    errors = tempfile.TemporaryFile()
    t = Transcript(desktop, "stemconv")
    process = desktop.program(stemconv, errors)
    t.step("window opens", [], must=[TITLE, "Calendar Year :"])
    t.step("year 1901, Tab to the month list", ["type:1901", "Tab"],
           must=["combo box"], once=["Calendar Month :"])
    t.step("Down Down (02)", ["Down", "Down"], once=["01", "02"])
    t.step("Tab to the day list, 0 5", ["Tab", "0", "5"], must=["Calendar Date :", "05"])
    t.step("Tab to the empty hour box", ["Tab"], must=["Hour:", "text"])
    t.step("8, Tab to the empty minute box", ["8", "Tab"], must=["Minute:", "text"])
    t.step("30, Tab (focus to OK)", ["3", "0", "Tab"], must=["OK", "button"])
    t.step("Return on OK", ["Return"], once=RESULTS_1901)
    if os.environ.get("ORCA_CHECK_FLAT_REVIEW") == "1":
        # Flat review from OK's line down, line by line, and back out. Its keys
        # are Orca's own: on a busy machine, when Orca answers a key later
        # than Qt waits (100 ms), Qt hands it to the window instead, so this
        # step is left to a quiet machine.
        t.step("flat review of the lines", ["KP_Subtract", "KP_Up", "KP_Page_Up", "KP_Page_Up",
                                            "KP_Page_Up", "KP_Page_Up", "KP_Subtract"],
               must=RESULTS_1901)
    t.step("Tab Tab to the year box", ["Tab", "Tab"], must=["Calendar Year :"])
    t.step("2024, Alt+O", ["type:2024", "alt+o"], once=RESULTS_2024, must_not=["Tan Suu"])
    # Alt+O leaves the focus where it was. The lines on show are 2024's, and
    # the year box comes to say otherwise.
    t.step("Ctrl+A, 1901 in the year box", ["ctrl+a", "type:1901"], must_not=RESULTS_2024)
    t.step("Shift+Tab Shift+Tab back onto OK", ["shift+Tab", "shift+Tab"], must=["OK", "button"],
           must_not=RESULTS_1901 + RESULTS_2024)
    t.step("Space on OK", ["space"], once=RESULTS_1901)
    t.step("Tab x4 to the day list, 3 0 (02/30)", ["Tab", "Tab", "Tab", "Tab", "3", "0"],
           must=["Calendar Date :", "30"])
    t.step("Tab from a day list holding 02/30", ["Tab"], must=["Wrong Date", "Date is not correct"])
    t.step("Return closes the message", ["Return"], must=["Calendar Date :"])
    t.step("Alt+E", ["alt+e"])
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        t.failures.append("stemconv did not end on Alt+E")
    errors.seek(0)
    lines = [line for line in errors.read().decode(errors="replace").splitlines() if line.strip()]
    print("stemconv's standard error: %d lines" % len(lines))
    for line_shape, count in sorted(collections.Counter(shape(line) for line in lines).items()):
        note = "" if line_shape in qt_own else \
            "   (the reader's timing)" if line_shape.startswith(QT_KEY_TIMING) else "   <- not Qt's alone"
        print("  %4d x %s%s" % (count, line_shape, note))
    own = [line for line in lines if shape(line) not in qt_own and not line.startswith(QT_KEY_TIMING)]
    if own:
        t.failures.append("stemconv wrote to standard error what a bare Qt window does not:\n"
                          + "\n".join(own))
    return t.failures


def butterfly_steps(desktop, cyclecal):
    print("== cyclecal")
    t = Transcript(desktop, "cyclecal")
    process = desktop.program(cyclecal, subprocess.DEVNULL)
    t.step("window opens", [], must=["Butterfly", "Exit", "button"])
    time.sleep(3)  # six steps of the butterfly
    t.step("while the butterfly moves", [], must_not=["Butterfly", "image", "Exit"])
    t.step("Return on Exit", ["Return"])
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        t.failures.append("cyclecal did not end on Return")
    return t.failures


if __name__ == "__main__":
    main()

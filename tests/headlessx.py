# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
"""What the checks that drive the programs on a headless X server share:
a session bus of their own, starting helper programs, waiting for them,
an Xvfb of their own, and keys pressed on it."""
import collections
import os
import re
import subprocess
import sys
import tempfile
import time


def install(packages):
    """Installs those of the Debian packages that are missing."""
    here = os.path.dirname(os.path.abspath(__file__))
    subprocess.run(["sh", os.path.join(here, "..", "tools", "install-packages")] + packages,
                   check=True)


def on_own_session_bus(marker, packages):
    """Installs what the check needs, then runs the check again on a session
    bus of its own, which ends with it; returns once running there."""
    if os.environ.get(marker) == "1":
        return
    install(packages)
    env = dict(os.environ, **{marker: "1"})
    os.execvpe("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv, env)


def start(processes, command, env):
    """Starts `command` quietly and notes it in `processes`, to be ended."""
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    processes.append(process)
    return process


def stop_all(processes, seconds=10):
    """Ends each of `processes` still running, the last started first;
    kills one that does not end within `seconds`."""
    for process in reversed(processes):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(seconds)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


class Image:
    """An RGB picture read through ImageMagick."""

    def __init__(self, path):
        data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True,
                              check=True).stdout
        self.width, self.height, self.pixels = read_ppm(data)
        self.path = path

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])

    def area(self, rect):
        x0, y0, w, h = rect
        return [self.pixel(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w)]


def differing(first, second, masks):
    """Pixels of two same-sized pictures that differ by more than a tenth
    of a channel's range, outside the rectangles `masks`."""
    count = 0
    for y in range(first.height):
        for x in range(first.width):
            if any(left <= x < left + w and top <= y < top + h for left, top, w, h in masks):
                continue
            if max(abs(a - b) for a, b in zip(first.pixel(x, y), second.pixel(x, y))) > 25:
                count += 1
    return count


def luminance(colour):
    """The relative luminance of an sRGB colour, as WCAG reckons it."""
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def label_contrast(image, rect):
    """A button's face is the commonest colour inside its outline; its label
    is the pixel that stands out from it the most. Returns both."""
    x, y, w, h = rect
    inside = image.area((x + 3, y + 3, w - 6, h - 6))
    face = collections.Counter(inside).most_common(1)[0][0]
    return max(contrast(p, face) for p in inside), face


def read_ppm(data):
    """The width, height and pixels of a binary PPM of 8-bit channels. One
    blank ends the header: the pixels may start with bytes that are blanks."""
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
    if not header:
        raise ValueError("not a binary PPM of 8-bit channels")
    return int(header[1]), int(header[2]), data[header.end():]


def press(env, keys, type_delay, pause):
    """Presses each of `keys` with xdotool, `pause` seconds apart: a key name
    as xdotool knows it, or "type:TEXT" to type TEXT, `type_delay` ms a key."""
    for key in keys:
        if key.startswith("type:"):
            command = ["xdotool", "type", "--delay", str(type_delay), key[5:]]
        else:
            command = ["xdotool", "key", key]
        subprocess.run(command, env=env, check=True)
        time.sleep(pause)


def wait_for(condition, what, seconds=20):
    wait_for_value(condition, what, seconds)


def wait_for_value(value, what, seconds=20):
    """Asks `value()` until it gives something true, and returns that."""
    got = poll(value, seconds)
    if not got:
        sys.exit("waited %d s for %s in vain" % (seconds, what))
    return got


def poll(value, seconds):
    """Asks `value()` until it gives something true, for up to `seconds`:
    returns that, or None when the time is up."""
    deadline = time.monotonic() + seconds
    while True:
        got = value()
        if got:
            return got
        if time.monotonic() > deadline:
            return None
        time.sleep(0.2)


def start_xvfb(processes, env, screen="1024x768x24"):
    """Starts Xvfb on a display it picks itself, free, sets env's DISPLAY to
    it once it answers, and returns it."""
    read_end, write_end = os.pipe()
    errors = tempfile.TemporaryFile()
    process = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen,
                                "-nolisten", "tcp"], env=env, pass_fds=[write_end],
                               stdout=subprocess.DEVNULL, stderr=errors)
    processes.append(process)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    if not number:
        process.wait()
        errors.seek(0)
        sys.exit("Xvfb did not start:\n" + errors.read().decode(errors="replace"))
    env["DISPLAY"] = ":" + number
    wait_for(lambda: subprocess.run(["xdpyinfo"], env=env, capture_output=True).returncode == 0, "Xvfb")
    return env["DISPLAY"]

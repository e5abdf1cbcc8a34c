#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
"""Both programs, installed, in the desktop shells of Debian 13 on Wayland:
GNOME Shell (headless, a virtual monitor) and KWin (drawn into an Xvfb).

    python3 tests/shell-check.py BARE_WINDOW

Runs /usr/bin/stemconv and /usr/bin/cyclecal, as the package installs them,
with their desktop entries and icons. In each shell:
- each program, and the bare Qt window, with and without a DISPLAY set:
  natively on Wayland, its app id its desktop entry's name, and nothing on
  standard error that the bare window does not write there too;
- GNOME's overview and dash show each running program's icon, and the
  shell could load every icon; KWin's title bar shows it;
- 5 February 1901 at 08:30 typed through the shell's own input (Mutter's
  remote desktop, KWin's fake input) gives the four lines, read through the
  accessibility bus, at scale 1 and 1.25;
- at 1.25 and 1.5 the converter window shows whole.
Must run as root in a root of its own, where it may start a system bus
(GNOME Shell needs one). Screenshots are kept in $SHELL_CHECK_SHOTS when
that is set.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import converterform
import headlessx

MARKER = "CYCLECAL_SHELL_CHECK"
PACKAGES = ["gnome-shell", "mutter", "mutter-common-bin", "kwin-wayland", "kwin-style-breeze",
            "breeze", "plasma-integration", "libkscreen-bin", "qt6-wayland", "at-spi2-core",
            "gir1.2-atspi-2.0", "python3-gi", "python3-dbus", "dbus", "dbus-daemon", "xvfb",
            "x11-utils", "imagemagick", "plasma-wayland-protocols", "libwayland-dev", "gcc",
            "libc6-dev", "pkg-config", "libglib2.0-bin", "fonts-liberation"]
PROGRAMS = ("stemconv", "cyclecal")
CONVERTER_SIZE = (436, 317)
CONVERTER_GROUND = (255, 255, 128)
FORM = [key[len("type:"):] if key.startswith("type:") else key for key in converterform.FORM] + ["Return"]
LINES = [line.strip() for line in converterform.LINES]
# Colours of each icon that no generic or empty icon has: stemconv's leaf
# and its red top, cyclecal's wings.
ICON_COLOURS = {"stemconv": [(255, 255, 128), (192, 0, 0)],
                "cyclecal": [(255, 0, 0), (255, 255, 0)]}
HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    headlessx.install(PACKAGES)
    bare = os.path.abspath(sys.argv[1])
    shots = os.environ.get("SHELL_CHECK_SHOTS")
    failures = []
    for shell_class in (Gnome, Kwin):
        started = time.monotonic()
        with shell_class(shots) as shell:
            print("%s:" % shell.name)
            failures += [shell.name + ": " + f for f in check(shell, bare)]
        print("  %s checked in %.0f s" % (shell.name, time.monotonic() - started))
    if failures:
        print("\n".join("FAIL: " + f for f in failures), file=sys.stderr)
        sys.exit(1)
    print("both programs native, known by their desktop entries and icons, and converting, "
          "in GNOME Shell and KWin")


def check(shell, bare):
    failures = []
    # What a bare Qt window writes in this shell is the shell's and Qt's.
    for display in (None, shell.x_display):
        where = "with DISPLAY" if display else "without DISPLAY"
        allowed = set(shell.run(bare, display).lines)
        for name in PROGRAMS:
            run = shell.run("/usr/bin/" + name, display)
            extra = [line for line in run.lines if line not in allowed]
            print("  %s %s: Wayland %s, app id %r, %d line(s) on stderr beyond the bare window's"
                  % (name, where, "yes" if run.native else "NO", run.app_id, len(extra)))
            if not run.native:
                failures.append("%s %s did not open on Wayland" % (name, where))
            if run.app_id != name:
                failures.append("%s %s: app id %r" % (name, where, run.app_id))
            failures += ["%s %s wrote: %s" % (name, where, line) for line in extra]

    failures += shell.icons_shown()

    for scale in (1, 1.25, 1.5):
        exact = shell.set_scale(scale)
        converter = shell.start("/usr/bin/stemconv", accessible=True)
        try:
            if scale != 1.5:
                shell.keys(FORM)
                shell.shot("form-%s" % scale)
                lines = headlessx.wait_for_value(lambda: shell.result_lines(), "the four lines")
                print("  at %s the form typed through the shell gives: %s" % (scale, " | ".join(lines)))
                if lines != LINES:
                    failures.append("at %s the form gave %s" % (scale, lines))
            if scale != 1:
                shot = shell.shot("converter-%s" % scale)
                box = shot.box(CONVERTER_GROUND)
                size = (box[2] - box[0], box[3] - box[1]) if box else None
                want = tuple(round(n * exact) for n in CONVERTER_SIZE)
                print("  at %s the converter's window shows %s pixels of %s" % (scale, size, want))
                if not size or any(abs(a - b) > 2 for a, b in zip(size, want)):
                    failures.append("at %s the converter shows %s pixels, not %s" % (scale, size, want))
        finally:
            shell.stop(converter)
        if scale != 1:
            butterfly = shell.start("/usr/bin/cyclecal")
            shell.shot("butterfly-%s" % scale)
            shell.stop(butterfly)
    return failures


class Run:
    """One program's start under WAYLAND_DEBUG: whether it spoke Wayland,
    the app id it gave, and the other lines it wrote on standard error."""

    def __init__(self, text):
        protocol, self.lines = [], []
        for line in text.splitlines():
            if re.match(r"\[ *\d+\.\d+\]", line):
                protocol.append(line)
            elif line:
                self.lines.append(line)
        self.native = any("xdg_wm_base" in line for line in protocol)
        ids = [m.group(1) for line in protocol for m in [re.search(r'set_app_id\("(.*)"\)', line)] if m]
        self.app_id = ids[-1] if ids else None


class Shell:
    """What both shells share: a home, a runtime folder and a session bus
    of their own, an Xvfb for programs to be told of, and programs run in
    them and stopped again."""

    name = ""

    def __init__(self, shots):
        self.work = tempfile.mkdtemp(prefix="shell-check.")
        self.shots = shots or os.path.join(self.work, "shots")
        os.makedirs(self.shots, exist_ok=True)
        self.processes = []
        runtime = os.path.join(self.work, "runtime")
        os.mkdir(runtime, 0o700)
        home = os.path.join(self.work, "home")
        os.mkdir(home)
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "WAYLAND_", "XDG_", "DBUS_")) and key != "DISPLAY"}
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_SESSION_TYPE="wayland",
                   LANG=env.get("LANG") or "C.UTF-8", WAYLAND_DISPLAY="wayland-shell-check")
        bus = os.path.join(runtime, "bus")
        self.processes.append(subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--address=unix:path=" + bus],
            env=env, stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.work, "bus.log"), "w")))
        env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + bus
        headlessx.wait_for(lambda: os.path.exists(bus), "the session bus")
        self.env = env
        self.x_display = headlessx.start_xvfb(self.processes, dict(env), "1280x1024x24")
        self.log = os.path.join(self.work, "shell.log")

    def __enter__(self):
        self.start_shell()
        headlessx.wait_for(lambda: os.path.exists(os.path.join(self.env["XDG_RUNTIME_DIR"],
                                                                self.env["WAYLAND_DISPLAY"])),
                           self.name, seconds=60)
        return self

    def __exit__(self, *exc):
        headlessx.stop_all(self.processes)
        shutil.rmtree(self.work, ignore_errors=True)

    def start(self, program, display=None, accessible=False):
        """Starts `program` in the shell and returns once its window is
        drawn, its standard error in a file of its own."""
        env = dict(self.env, WAYLAND_DEBUG="1")
        if display:
            env["DISPLAY"] = display
        if accessible:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        err = tempfile.NamedTemporaryFile(prefix="stderr.", dir=self.work, delete=False)
        process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=err)
        process.stderr_path = err.name
        self.processes.append(process)

        def drawn():
            if process.poll() is not None:
                sys.exit("%s ended by itself:\n%s" % (program, read(err.name)))
            text = read(err.name)
            configured = text.find("xdg_surface") >= 0 and text.find(".ack_configure(")
            return configured > 0 and text.find(".attach(", configured) > 0
        headlessx.wait_for(drawn, "the window of %s" % program)
        time.sleep(1)  # the shell maps the window and gives it the keyboard
        return process

    def stop(self, process):
        process.terminate()
        process.wait()
        return read(process.stderr_path)

    def run(self, program, display):
        """Starts `program`, lets it run for two seconds after its window is
        drawn, and tells what it did."""
        process = self.start(program, display)
        time.sleep(2)
        return Run(self.stop(process))

    def result_lines(self):
        """The converter's four result lines, as the accessibility bus gives
        them, or None while they are empty."""
        out = subprocess.run([sys.executable, os.path.join(HERE, "shell-check.py"), "--read-lines"],
                             env=self.env, capture_output=True, text=True).stdout
        lines = [line.strip() for line in out.splitlines()]
        return lines if len(lines) == 4 and all(lines) else None

    def shot(self, name):
        path = os.path.join(self.shots, "%s-%s.png" % (self.name.split()[0].lower(), name))
        self.take_screenshot(path)
        return Picture(path)

def read(path):
    with open(path, errors="replace") as f:
        return f.read()


class Picture(headlessx.Image):
    """A screenshot, and where colours stand in it."""

    def box(self, colour, least=40):
        """The box (left, top, right, bottom) round every row of at least
        `least` pixels of `colour` (wider than an icon in a title bar), or
        None if there is none."""
        run = bytes(colour) * least
        xs, ys = [], []
        for y in range(self.height):
            row = self.pixels[3 * y * self.width:3 * (y + 1) * self.width]
            first = row.find(run)
            while first >= 0 and first % 3:
                first = row.find(run, first + 1)
            if first < 0:
                continue
            last = row.rfind(run)
            while last >= 0 and last % 3:
                last = row.rfind(run, 0, last + len(run) - 1)
            xs += [first // 3, last // 3 + least - 1]
            ys.append(y)
        return (min(xs), min(ys), max(xs) + 1, max(ys) + 1) if ys else None

    def count(self, colour, box, tolerance=24):
        x0, y0, x1, y1 = box
        return sum(1 for y in range(max(y0, 0), min(y1, self.height))
                   for x in range(max(x0, 0), min(x1, self.width))
                   if all(abs(a - b) <= tolerance for a, b in zip(self.pixel(x, y), colour)))


def icon_failures(shot, box, where, names=PROGRAMS, least=20):
    """Each named program's icon colours must show in `box` of the
    screenshot, `least` pixels of each."""
    failures = []
    for name in names:
        counts = [shot.count(colour, box) for colour in ICON_COLOURS[name]]
        print("  %s: %s's icon colours %s" % (where, name, counts))
        if min(counts) < least:
            failures.append("%s shows no icon of %s (colour pixels %s)" % (where, name, counts))
    return failures


class Gnome(Shell):
    name = "GNOME Shell"
    # Keysyms of the keys the form is typed with.
    KEYSYMS = {"Tab": 0xff09, "Return": 0xff0d, "Escape": 0xff1b, "Shift": 0xffe1, "Super": 0xffeb}

    def start_shell(self):
        # GNOME Shell needs the system bus; in a root there is none running.
        if subprocess.run(["dbus-send", "--system", "--print-reply", "--dest=org.freedesktop.DBus",
                           "/org/freedesktop/DBus", "org.freedesktop.DBus.GetId"],
                          capture_output=True).returncode != 0:
            os.makedirs("/run/dbus", exist_ok=True)
            if os.path.exists("/run/dbus/pid"):
                os.remove("/run/dbus/pid")
            subprocess.run(["dbus-daemon", "--system", "--fork"], check=True)
        env = dict(self.env, XDG_CURRENT_DESKTOP="GNOME")
        self.env = env
        # The hot corner would open the overview under a parked pointer.
        subprocess.run(["gsettings", "set", "org.gnome.desktop.interface", "enable-hot-corners",
                        "false"], env=env, check=True)
        with open(self.log, "w") as log:
            self.processes.append(subprocess.Popen(
                ["gnome-shell", "--headless", "--wayland", "--no-x11", "--wayland-display",
                 env["WAYLAND_DISPLAY"], "--virtual-monitor", "1280x1024"],
                env=env, stdout=log, stderr=subprocess.STDOUT))

    def __enter__(self):
        super().__enter__()
        import dbus
        self.bus = dbus.bus.BusConnection(self.env["DBUS_SESSION_BUS_ADDRESS"])
        # The shell answers screenshots only to the callers it knows.
        self.bus.request_name("org.gnome.Screenshot")

        def remote_desktop():
            try:
                desktop = self.bus.get_object("org.gnome.Mutter.RemoteDesktop",
                                              "/org/gnome/Mutter/RemoteDesktop")
                return desktop.CreateSession(dbus_interface="org.gnome.Mutter.RemoteDesktop")
            except dbus.exceptions.DBusException:
                return None
        path = headlessx.wait_for_value(remote_desktop, "Mutter's remote desktop", seconds=60)
        self.session = self.bus.get_object("org.gnome.Mutter.RemoteDesktop", path)
        self.session.Start(dbus_interface="org.gnome.Mutter.RemoteDesktop.Session")
        # The shell opens in its overview; the seat's keyboard comes with the
        # session, and loses the first key that reaches a window.
        time.sleep(2)
        self.keys(["Shift", "Escape"])
        return self

    def keys(self, keys):
        for key in keys:
            for sym in ([self.KEYSYMS[key]] if key in self.KEYSYMS else [ord(c) for c in key]):
                for pressed in (True, False):
                    self.session.NotifyKeyboardKeysym(dbus_uint(sym), pressed,
                                                      dbus_interface="org.gnome.Mutter.RemoteDesktop.Session")
                time.sleep(0.08)
        time.sleep(0.5)

    def take_screenshot(self, path):
        shell = self.bus.get_object("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot")
        ok, _ = shell.Screenshot(False, False, path, dbus_interface="org.gnome.Shell.Screenshot")
        if not ok:
            sys.exit("GNOME Shell took no screenshot")

    def set_scale(self, scale):
        """Sets the monitor's scale to the one Mutter offers nearest
        `scale`, and returns that."""
        exact = {1: 1.0, 1.25: 1.2487804889678955, 1.5: 1.4970760345458984}[scale]
        subprocess.run(["gdctl", "set", "--logical-monitor", "--primary", "--monitor", "Meta-0",
                        "--scale", repr(exact)], env=self.env, check=True, capture_output=True)
        time.sleep(1)
        return exact

    def icons_shown(self):
        """Both programs running, the overview opened: their icons in its
        dash."""
        running = [self.start("/usr/bin/" + name) for name in PROGRAMS]
        self.keys(["Super"])
        time.sleep(1.5)
        shot = self.shot("overview")
        self.keys(["Escape"])
        for process in running:
            self.stop(process)
        # The dash stands at the bottom of the overview, below the windows.
        failures = icon_failures(shot, (0, shot.height - 150, shot.width, shot.height), "the dash")
        unloaded = [line for line in read(self.log).splitlines() if "Could not load a pixbuf" in line]
        print("  the shell's log: %d line(s) 'Could not load a pixbuf'" % len(unloaded))
        return failures + ["the shell's log: " + line for line in unloaded]


def dbus_uint(value):
    import dbus
    return dbus.UInt32(value)


class Kwin(Shell):
    name = "KWin"
    # Linux input event codes of the keys the form is typed with.
    CODES = dict({str(n): 1 + n for n in range(1, 10)}, **{"0": 11, "Tab": 15, "Return": 28,
                                                           "Escape": 1})

    def start_shell(self):
        self.fakeinput = build_fakeinput(self.work)
        env = dict(self.env, XDG_CURRENT_DESKTOP="KDE", KDE_FULL_SESSION="true",
                   KWIN_WAYLAND_NO_PERMISSION_CHECKS="1", DISPLAY=self.x_display)
        with open(self.log, "w") as log:
            self.processes.append(subprocess.Popen(
                ["kwin_wayland", "--x11-display", self.x_display, "--width", "1280", "--height",
                 "1024", "--socket", env["WAYLAND_DISPLAY"]],
                env=env, stdout=log, stderr=subprocess.STDOUT))
        self.env = dict(env)
        del self.env["DISPLAY"]
        self.env.pop("KWIN_WAYLAND_NO_PERMISSION_CHECKS")

    def keys(self, keys):
        steps = []
        for key in keys:
            for code in ([self.CODES[key]] if key in self.CODES else [self.CODES[c] for c in key]):
                steps += ["key", str(code)]
        subprocess.run([self.fakeinput] + steps, env=self.env, check=True)
        time.sleep(0.5)

    def take_screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=dict(self.env, DISPLAY=self.x_display),
                       check=True)

    def set_scale(self, scale):
        out = subprocess.run(["kscreen-doctor", "-o"], env=self.env, capture_output=True, text=True).stdout
        output = re.search(r"Output: \S+ (\S+)", re.sub(r"\x1b\[[0-9;]*m", "", out)).group(1)
        subprocess.run(["kscreen-doctor", "output.%s.scale.%s" % (output, scale)], env=self.env,
                       check=True, capture_output=True)
        time.sleep(1)
        return scale

    def icons_shown(self):
        """Each program alone: its icon in its title bar, the band above its
        client area (the converter's is yellow, the butterfly's window is
        maximised)."""
        failures = []
        for name in PROGRAMS:
            process = self.start("/usr/bin/" + name)
            shot = self.shot(name)
            self.stop(process)
            if name == "stemconv":
                box = shot.box(CONVERTER_GROUND)
                if not box:
                    failures.append("no converter window on the screen")
                    continue
                band = (box[0], box[1] - 40, box[0] + 60, box[1])
            else:
                band = (0, 0, 60, 40)
            failures += icon_failures(shot, band, "the title bar", [name], least=8)
        return failures


def build_fakeinput(work):
    """Builds tests/fakeinput.c against the protocol KWin ships."""
    xml = "/usr/share/plasma-wayland-protocols/fake-input.xml"
    header = os.path.join(work, "fake-input-client-protocol.h")
    code = os.path.join(work, "fake-input-protocol.c")
    program = os.path.join(work, "fakeinput")
    subprocess.run(["wayland-scanner", "client-header", xml, header], check=True)
    subprocess.run(["wayland-scanner", "private-code", xml, code], check=True)
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "wayland-client"], capture_output=True,
                           text=True, check=True).stdout.split()
    subprocess.run(["gcc", "-O2", "-I", work, "-o", program, os.path.join(HERE, "fakeinput.c"), code]
                   + flags, check=True)
    return program


def read_lines():
    """Prints the converter's result lines as the accessibility bus gives
    them: the read-only lines of text of the application stemconv."""
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    def children(node):
        return [node.get_child_at_index(i) for i in range(node.get_child_count())]

    def walk(node):
        if node.get_role() == Atspi.Role.TEXT and \
                node.get_state_set().contains(Atspi.StateType.READ_ONLY):
            print(Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node)))
        for child in children(node):
            walk(child)
    for app in children(Atspi.get_desktop(0)):
        if app.get_name() == "stemconv":
            walk(app)


if __name__ == "__main__":
    if sys.argv[1:] == ["--read-lines"]:
        read_lines()
    else:
        main()

#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
"""What assistive tools read of stemconv over AT-SPI, under the window
managers people run.

    python3 tests/atspi-check.py STEMCONV [WINDOW_MANAGER...]

For each window manager (by default kwin_x11, xfwm4-ffm, which is xfwm4 with
focus following the mouse, xfwm4 and openbox), on an Xvfb, a session bus,
an accessibility bus and a home of its own, opens STEMCONV and drives it
with xdotool's real key and mouse events, reading the focus over AT-SPI:
leaving the day list on 30 February shows the date message once; a click in
the window while the message is open, then Return, closes it and leaves the
focus in the day list, and leaving the list again shows the message once
more. Under openbox it also reads each list's actions, which must be a
combo box's own (ShowMenu and Press), and does each: the list's popup must
open. Prints what it measured, and fails on any difference.
"""
import os
import subprocess
import sys
import tempfile
import time

import headlessx
from converterform import TITLE as CONVERTER

PACKAGES = ["xvfb", "x11-utils", "xdotool", "dbus", "at-spi2-core", "python3-pyatspi", "openbox",
            "kwin-x11", "xfwm4", "xfconf"]
WINDOW_MANAGERS = ["kwin_x11", "xfwm4-ffm", "xfwm4", "openbox"]
MESSAGE = "Wrong Date"
YEAR_BOX = (180, 28)  # in the window, in pixels
# Debian's, which has python3-pyatspi, whatever python3 comes first on PATH.
PYTHON = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
PACKAGES_BY_WM = {"kwin_x11": "kwin-x11", "xfwm4-ffm": "xfwm4", "xfwm4": "xfwm4", "openbox": "openbox"}


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == "--inside":
        sys.exit(inside(sys.argv[2], os.path.abspath(sys.argv[3])))
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    stemconv = os.path.abspath(sys.argv[1])
    managers = sys.argv[2:] or WINDOW_MANAGERS
    headlessx.install(sorted({p for p in PACKAGES if p not in PACKAGES_BY_WM.values()}
                             | {PACKAGES_BY_WM[m] for m in managers}
                             | ({"xfconf"} if any(m.startswith("xfwm4") for m in managers) else set())))
    failed = []
    for manager in managers:
        home = tempfile.mkdtemp(prefix="atspi-check.")
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("QT_", "DBUS_", "WAYLAND", "XDG_")) and k != "DISPLAY"}
        runtime = os.path.join(home, "runtime")
        os.mkdir(runtime, 0o700)
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8")
        if manager == "xfwm4-ffm":
            # Read by xfconfd, which the session bus starts, from this home.
            folder = os.path.join(home, ".config", "xfce4", "xfconf", "xfce-perchannel-xml")
            os.makedirs(folder)
            with open(os.path.join(folder, "xfwm4.xml"), "w") as f:
                f.write('<channel name="xfwm4" version="1.0"><property name="general" type="empty">'
                        '<property name="click_to_focus" type="bool" value="false"/></property></channel>\n')
        print("== %s" % manager, flush=True)
        status = subprocess.run(["dbus-run-session", "--", PYTHON, os.path.abspath(__file__),
                                 "--inside", manager, stemconv], env=env, cwd=home).returncode
        subprocess.run(["rm", "-rf", home])
        if status != 0:
            failed.append(manager)
    if failed:
        sys.exit("atspi-check failed under: " + ", ".join(failed))
    print("atspi-check: all passed")


def inside(manager, stemconv):
    """One window manager's run, on the session bus made for it."""
    import pyatspi

    processes = []
    failures = []

    def check(condition, what):
        print(("ok    " if condition else "FAIL  ") + what, flush=True)
        if not condition:
            failures.append(what)

    env = dict(os.environ)
    try:
        headlessx.start_xvfb(processes, env, "1280x1024x24")
        os.environ["DISPLAY"] = env["DISPLAY"]
        headlessx.start(processes, ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env)
        command = {"kwin_x11": ["kwin_x11"], "xfwm4-ffm": ["xfwm4", "--compositor=off"],
                   "xfwm4": ["xfwm4", "--compositor=off"], "openbox": ["openbox"]}[manager]
        headlessx.start(processes, command, env)
        headlessx.wait_for(lambda: subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                                                  capture_output=True, text=True).stdout.count("window id"),
                           manager)
        program_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        program = headlessx.start(processes, [stemconv], program_env)
        window = headlessx.wait_for_value(lambda: visible(env, CONVERTER), "the converter")[0]
        # Where the window's client area stands on the screen, whatever frame
        # the window manager put around it.
        info = subprocess.run(["xwininfo", "-id", window], env=env, capture_output=True, text=True).stdout
        left = int(info.split("Absolute upper-left X:")[1].split()[0])
        top = int(info.split("Absolute upper-left Y:")[1].split()[0])
        app = headlessx.wait_for_value(lambda: application(pyatspi, "stemconv"), "stemconv on AT-SPI")
        lists = headlessx.wait_for_value(lambda: find(app, pyatspi.ROLE_COMBO_BOX), "the lists")
        check(len(lists) == 2, "two lists on AT-SPI (%d)" % len(lists))
        day = lists[1]

        # The pointer rests in the year box, where a focus-follows-mouse
        # window manager gives the window the keyboard.
        subprocess.run(["xdotool", "mousemove", str(left + YEAR_BOX[0]), str(top + YEAR_BOX[1]), "click", "1"],
                       env=env, check=True)
        headlessx.wait_for(lambda: focused_role(pyatspi, app) == pyatspi.ROLE_TEXT, "the year box's focus")

        if manager == "openbox":
            list_actions(pyatspi, env, lists, check)

        headlessx.press(env, ["type:1901", "Tab", "type:02", "Tab", "type:30", "Tab"], 100, 0.3)
        messages = count_messages(env)
        check(messages == 1, "leaving 30 February shows the message once (%d)" % messages)
        subprocess.run(["xdotool", "mousemove", str(left + YEAR_BOX[0]), str(top + YEAR_BOX[1]), "click", "1"],
                       env=env, check=True)
        time.sleep(0.5)  # as a person does: the click, then Return
        headlessx.press(env, ["Return"], 100, 0.1)
        headlessx.wait_for(lambda: not visible(env, MESSAGE), "the message to close")
        focus = headlessx.poll(lambda: focused_list(pyatspi, app, lists), 5)
        check(focus is day, "after a click in the window and Return, the day list has the focus (%s)"
              % describe(focus))
        headlessx.press(env, ["Tab"], 100, 0.1)
        messages = count_messages(env)
        check(messages == 1, "leaving the day list again shows the message once (%d)" % messages)
        headlessx.press(env, ["Return"], 100, 0.1)
        headlessx.wait_for(lambda: not visible(env, MESSAGE), "the message to close")
        check(headlessx.poll(lambda: focused_list(pyatspi, app, lists) is day, 5),
              "answered by Return alone, the message leaves the focus in the day list")
        program.terminate()
    finally:
        headlessx.stop_all(processes)
    return 1 if failures else 0


def list_actions(pyatspi, env, lists, check):
    """Each list offers a combo box's actions, and each opens its popup."""
    for index, combo in enumerate(lists):
        action = combo.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        check(names == ["ShowMenu", "Press"], "list %d offers ShowMenu and Press (%s)" % (index + 1, names))
        for i, name in enumerate(names):
            popups = len(popup_windows(env))
            action.doAction(i)
            opened = headlessx.poll(lambda: len(popup_windows(env)) > popups, 5)
            check(opened, "list %d: %s opens its popup" % (index + 1, name))
            headlessx.press(env, ["Escape"], 100, 0.1)
            headlessx.poll(lambda: len(popup_windows(env)) <= popups, 5)


def visible(env, title):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title], env=env,
                          capture_output=True, text=True).stdout.split()


def popup_windows(env):
    """The program's mapped windows: the converter and any popup open."""
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "stemconv"], env=env,
                          capture_output=True, text=True).stdout.split()


def count_messages(env):
    """The date messages that open, once one has and the window has had
    time to open a second one."""
    headlessx.wait_for(lambda: visible(env, MESSAGE), "the date message")
    time.sleep(1)
    return len(visible(env, MESSAGE))


def application(pyatspi, name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def find(node, role):
    found = []
    try:
        if node.getRole() == role:
            found.append(node)
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                found += find(child, role)
    except Exception:  # an object gone while it was read
        pass
    return found


def focused(pyatspi, node):
    """The controls that say they have the focus: lists, boxes, buttons."""
    roles = (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON)
    return [o for role in roles for o in find(node, role)
            if o.getState().contains(pyatspi.STATE_FOCUSED)]


def focused_role(pyatspi, app):
    now = focused(pyatspi, app)
    return now[0].getRole() if len(now) == 1 else None


def focused_list(pyatspi, app, lists):
    now = focused(pyatspi, app)
    return next((combo for combo in lists if len(now) == 1 and now[0] == combo), None)


def describe(node):
    return "nothing" if node is None else "%s %r" % (node.getRoleName(), node.name)


if __name__ == "__main__":
    main()

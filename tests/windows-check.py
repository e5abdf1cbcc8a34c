#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
"""The Windows programs as a Windows user gets them, under Wine.

    python3 tests/windows-check.py SETUP.EXE LINUX_STEMCONV

In a fresh Wine prefix, on an Xvfb of its own with openbox: installs
SETUP.EXE silently and checks what it wrote (the programs under Program
Files\\cyclecal, a Start-menu entry each, named as the desktop entries name
them, the entry in the installed programs); reads each installed program's
version information and icons; types the form in the installed stemconv.exe
and reads the four lines back through the clipboard, which Wine shares with
X; leaves the day list with a wrong date and checks that the message shows
once and gives the focus back to the day list; compares a screenshot of the
filled window with LINUX_STEMCONV's, the same program built for Linux, on
the same X server, outside the texts (Wine draws text without
antialiasing) and the two buttons, which take the desktop's colours; opens
cyclecal.exe and ends it with Exit; then uninstalls silently and checks that
nothing it made is left. Prints what it measured; the screenshots are kept
in $WINDOWS_CHECK_SHOTS when that is set.
"""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
from xml.etree import ElementTree

import headlessx
from converterform import BUTTONS, FORM, LINES, SPOKEN, TEXTS, TITLE as CONVERTER

PACKAGES = ["wine", "wine64", "xvfb", "xauth", "openbox", "xdotool", "x11-utils", "xclip",
            "imagemagick", "python3-pefile"]
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\cyclecal"
USER_UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\cyclecal"
SETUP_TITLE = "cyclecal 1.00 Setup ?"  # a pattern: NSIS ends the title with a blank
PERSONALIZE_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize"
SHORTCUTS = {"stemconv": "Stem and Branch Converter", "cyclecal": "Cyclecal"}
DESCRIPTIONS = SHORTCUTS
ICON_SIZES = {16, 24, 32, 48, 64, 128, 256}

BUTTERFLY_EXIT = (10, 10, 105, 33)

failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)


def fixed_version(pe):
    info = pe.VS_FIXEDFILEINFO[0]
    return "%d.%d.%d.%d" % (info.FileVersionMS >> 16, info.FileVersionMS & 0xFFFF,
                            info.FileVersionLS >> 16, info.FileVersionLS & 0xFFFF), \
        "%d.%d.%d.%d" % (info.ProductVersionMS >> 16, info.ProductVersionMS & 0xFFFF,
                         info.ProductVersionLS >> 16, info.ProductVersionLS & 0xFFFF)


def icon_sizes(pe):
    """The sizes of the first icon group, as Explorer picks from them."""
    import pefile
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id != pefile.RESOURCE_TYPE["RT_GROUP_ICON"]:
            continue
        entry = kind.directory.entries[0].directory.entries[0].data.struct
        data = pe.get_data(entry.OffsetToData, entry.Size)
        _, _, count = struct.unpack_from("<HHH", data)
        return {data[6 + 14 * i] or 256 for i in range(count)}
    return set()


def manifest(pe):
    """The application manifest Windows reads before the program runs, or None."""
    import pefile
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id != pefile.RESOURCE_TYPE["RT_MANIFEST"]:
            continue
        for entry in kind.directory.entries:
            if entry.id == 1:  # CREATEPROCESS_MANIFEST_RESOURCE_ID
                data = entry.directory.entries[0].data.struct
                return ElementTree.fromstring(pe.get_data(data.OffsetToData, data.Size))
    return None


def read_manifest(pe, name):
    root = manifest(pe)
    check(root is not None, "%s.exe carries an application manifest" % name)
    if root is None:
        return
    v1, v3 = "{urn:schemas-microsoft-com:asm.v1}", "{urn:schemas-microsoft-com:asm.v3}"
    level = root.find("%strustInfo/%ssecurity/%srequestedPrivileges/%srequestedExecutionLevel"
                      % (v3, v3, v3, v3))
    check(level is not None and level.get("level") == "asInvoker" and level.get("uiAccess") == "false",
          "%s.exe runs as its user (%s)" % (name, None if level is None else level.attrib))
    settings = "%sapplication/%swindowsSettings/" % (v3, v3)
    awareness = root.find(settings + "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}dpiAwareness")
    aware = root.find(settings + "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}dpiAware")
    check(awareness is not None and awareness.text == "PerMonitorV2"
          and aware is not None and aware.text == "true/pm",
          "%s.exe is per-monitor DPI aware, V2 (%s, %s)"
          % (name, None if awareness is None else awareness.text, None if aware is None else aware.text))
    systems = {system.get("Id") for system in root.iter(
        "{urn:schemas-microsoft-com:compatibility.v1}supportedOS")}
    check(systems == {"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"},
          "%s.exe supports Windows 10 and 11 (%s)" % (name, sorted(systems)))
    controls = [a.attrib for a in root.iter(v1 + "assemblyIdentity")
                if a.get("name") == "Microsoft.Windows.Common-Controls"]
    check(controls and controls[0].get("version") == "6.0.0.0"
          and controls[0].get("publicKeyToken") == "6595b64144ccf1df",
          "%s.exe draws its message boxes with Common Controls 6 (%s)" % (name, controls))


def version_strings(pe):
    strings = {}
    for info in getattr(pe, "FileInfo", [[]])[0]:
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
    return strings


def read_program(path, name):
    import pefile
    pe = pefile.PE(path)
    strings = version_strings(pe)
    check(pe.OPTIONAL_HEADER.Subsystem == pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"],
          "%s.exe is a GUI program (no console window)" % name)
    check(fixed_version(pe) == ("1.0.0.0", "1.0.0.0"),
          "%s.exe: file and product version %s" % (name, "/".join(fixed_version(pe))))
    wanted = {"FileVersion": "1.00", "ProductVersion": "1.00", "ProductName": "cyclecal",
              "OriginalFilename": name + ".exe", "InternalName": name,
              "FileDescription": DESCRIPTIONS[name]}
    for key, value in wanted.items():
        check(strings.get(key) == value, "%s.exe: %s %r" % (name, key, strings.get(key)))
    sizes = icon_sizes(pe)
    check(sizes == ICON_SIZES, "%s.exe: icon in %s pixels" % (name, sorted(sizes)))
    read_manifest(pe, name)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    setup, linux_stemconv = (os.path.abspath(a) for a in sys.argv[1:])
    headlessx.install(PACKAGES)
    work = tempfile.mkdtemp(prefix="windows-check.")
    shots = os.environ.get("WINDOWS_CHECK_SHOTS") or os.path.join(work, "shots")
    os.makedirs(shots, exist_ok=True)
    env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "WINE", "DISPLAY"))}
    env.update(WINEPREFIX=os.path.join(work, "prefix"), WINEDEBUG="-all",
               WINEDLLOVERRIDES="winemenubuilder.exe=d", HOME=work)
    processes = []
    try:
        headlessx.start_xvfb(processes, env)
        headlessx.start(processes, ["openbox"], env)
        subprocess.run(["wineboot", "-i"], env=env, capture_output=True, check=True)
        subprocess.run(["wineserver", "-w"], env=env, check=True)
        run_checks(env, work, shots, setup, linux_stemconv, processes)
    finally:
        subprocess.run(["wineserver", "-k"], env=env, capture_output=True)
        headlessx.stop_all(processes)
        if "WINDOWS_CHECK_SHOTS" not in os.environ:
            shutil.rmtree(work, ignore_errors=True)
        else:
            shutil.rmtree(os.path.join(work, "prefix"), ignore_errors=True)
    if failures:
        sys.exit("%d check(s) failed:\n  %s" % (len(failures), "\n  ".join(failures)))
    print("windows-check: all passed")


def windows(env, name):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % name], env=env,
                           capture_output=True, text=True).stdout.split()
    return found


def clipboard(env):
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=env, capture_output=True,
                          text=True).stdout


def set_clipboard(env, text):
    subprocess.run(["xclip", "-i", "-selection", "clipboard"], env=env, input=text, text=True,
                   check=True)


def open_window(processes, command, env, title):
    process = headlessx.start(processes, command, env)
    window = headlessx.wait_for_value(lambda: windows(env, title), title, 60)[0]
    subprocess.run(["xdotool", "windowactivate", "--sync", window], env=env, capture_output=True)
    headlessx.wait_for(lambda: subprocess.run(["xdotool", "getactivewindow"], env=env, capture_output=True,
                                              text=True).stdout.strip() == window, title + " active")
    return process, window


def convert(env, window):
    """Fills the form, presses OK and Ctrl+C; returns the lines copied."""
    headlessx.press(env, FORM, 80, 0.3)
    headlessx.press(env, ["Return"], 80, 0.3)
    return copy_lines(env)


def copy_lines(env):
    set_clipboard(env, "nothing yet")
    headlessx.press(env, ["ctrl+c"], 80, 0.1)
    return headlessx.wait_for_value(
        lambda: [line.rstrip() for line in clipboard(env).splitlines()] if clipboard(env) != "nothing yet"
        else None, "the copied lines")


def run_checks(env, work, shots, setup, linux_stemconv, processes):
    drive = os.path.join(env["WINEPREFIX"], "drive_c")
    folder = os.path.join(drive, "Program Files", "cyclecal")
    menu = os.path.join(drive, "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs")
    before = snapshot(drive)

    status = run(env, [setup, "/S"])
    check(status == 0, "the installer ends with status %d after a silent install" % status)
    installed = installed_files(folder)
    check({"stemconv.exe", "cyclecal.exe", "uninstall.exe", "LICENSE.txt", "THIRD-PARTY.txt",
           "licenses"} <= set(installed), "installed in Program Files\\cyclecal: %s" % ", ".join(installed))
    for program, title in SHORTCUTS.items():
        check(os.path.isfile(os.path.join(menu, title + ".lnk")), "Start-menu entry %r" % title)
    values = registry_values(env, UNINSTALL_KEY)
    for key, value in {"DisplayName": "cyclecal", "DisplayVersion": "1.0.0.0",
                       "Publisher": "The cyclecal developers",
                       "DisplayIcon": r"C:\Program Files\cyclecal\stemconv.exe,0",
                       "UninstallString": r'"C:\Program Files\cyclecal\uninstall.exe"'}.items():
        check(values.get(key) == value, "installed programs: %s %r" % (key, values.get(key)))
    for program in SHORTCUTS:
        read_program(os.path.join(folder, program + ".exe"), program)

    stemconv = ["wine", r"C:\Program Files\cyclecal\stemconv.exe"]
    process, window = open_window(processes, stemconv, env, CONVERTER)
    lines = convert(env, window)
    check(lines == LINES, "5 February 1901 8:30 converts to %s" % lines)
    windows_shot = os.path.join(shots, "stemconv-wine.png")
    subprocess.run(["import", "-window", window, windows_shot], env=env, check=True)
    headlessx.stop_all([process])
    subprocess.run(["wineserver", "-w"], env=env)

    # The wrong date: its message once, then the day list holds the focus,
    # so that the day typed next is the one the lines show.
    process, window = open_window(processes, stemconv, env, CONVERTER)
    headlessx.press(env, FORM[:4], 80, 0.3)
    headlessx.press(env, ["type:30", "Tab"], 80, 0.3)
    headlessx.wait_for(lambda: windows(env, "Wrong Date"), "the date message", 30)
    time.sleep(1)  # long enough for a second message, were one to come
    check(len(windows(env, "Wrong Date")) == 1, "leaving 30 February shows one message (%d)"
          % len(windows(env, "Wrong Date")))
    headlessx.press(env, ["Return"], 80, 0.3)
    headlessx.wait_for(lambda: not windows(env, "Wrong Date"), "the message to close")
    headlessx.press(env, FORM[4:], 80, 0.3)
    headlessx.press(env, ["Return"], 80, 0.3)
    time.sleep(1)
    check(not windows(env, "Wrong Date"), "no message once the day is put right")
    lines = copy_lines(env)
    check(lines == LINES, "after the message, the day list had the focus: %s" % lines)
    headlessx.stop_all([process])
    subprocess.run(["wineserver", "-w"], env=env)

    # The same window built for Linux, on the same X server.
    linux_env = dict(env, QT_QPA_PLATFORM="xcb")
    process, window = open_window(processes, [linux_stemconv], linux_env, CONVERTER)
    convert(linux_env, window)
    linux_shot = os.path.join(shots, "stemconv-linux.png")
    subprocess.run(["import", "-window", window, linux_shot], env=env, check=True)
    headlessx.stop_all([process])
    first, second = headlessx.Image(windows_shot), headlessx.Image(linux_shot)
    check((first.width, first.height) == (second.width, second.height),
          "the window is %dx%d under Wine, %dx%d on Linux" % (first.width, first.height, second.width,
                                                              second.height))
    if (first.width, first.height) == (second.width, second.height):
        count = headlessx.differing(first, second, TEXTS + BUTTONS)
        check(count == 0, "outside texts and buttons, %d pixels differ from Linux's window" % count)

    dark_mode_checks(env, shots, windows_shot)
    answer_checks(env, setup)
    screen_reader_checks(env, work, setup, processes)

    process, window = open_window(processes, ["wine", r"C:\Program Files\cyclecal\cyclecal.exe"], env,
                                  "Butterfly")
    headlessx.press(env, ["Return"], 80, 0.1)
    try:
        process.wait(30)
        check(process.returncode == 0, "cyclecal's Exit ends it (status %d)" % process.returncode)
    except subprocess.TimeoutExpired:
        check(False, "cyclecal's Exit ends it")
    subprocess.run(["wineserver", "-w"], env=env)

    status = run(env, [os.path.join(folder, "uninstall.exe"), "/S"])
    check(status == 0, "the uninstaller ends with status %d" % status)
    left = sorted(snapshot(drive) - before)
    check(not left, "the uninstaller leaves nothing behind%s" % (": " + ", ".join(left) if left else ""))
    registry = subprocess.run(["wine", "reg", "query", UNINSTALL_KEY], env=env, capture_output=True)
    check(registry.returncode != 0, "the installed programs' entry is gone")

    installer_checks(env, setup, processes)


def built(setup, name):
    """A program of the Windows build, which SETUP.EXE lies among."""
    return os.path.join(os.path.dirname(setup), name)


def read_by_uia(env, work, setup, processes, program, title, keys):
    """What UI Automation gives a screen reader of `program`'s window: its
    tree, then each focus change while `keys` are pressed, and what the
    program hands Windows to announce meanwhile (Wine's stub of
    UiaRaiseNotificationEvent writes it on standard error)."""
    uiatree = built(setup, "uiatree.exe")
    errors = os.path.join(work, "uia-program.err")
    output = os.path.join(work, "uia-tree.out")
    with open(errors, "w") as program_errors:
        started = subprocess.Popen(["wine"] + program, stdout=subprocess.DEVNULL, stderr=program_errors,
                                   env=dict(env, WINEDEBUG="-all,fixme+uiautomation"))
    processes.append(started)
    window = headlessx.wait_for_value(lambda: windows(env, title), title, 60)[0]
    subprocess.run(["xdotool", "windowactivate", "--sync", window], env=env, capture_output=True)
    with open(output, "w") as tree_output:
        reader = subprocess.Popen(["wine", uiatree, title], stdin=subprocess.PIPE, stdout=tree_output,
                                  stderr=subprocess.DEVNULL, env=env)
    processes.append(reader)
    headlessx.wait_for(lambda: "listening\n" in open(output).read(), "UI Automation's tree", 60)
    # A key a second or so apart, as a person types, each after the last one's focus change.
    headlessx.press(env, keys, 80, 0.6)
    reader.stdin.close()
    reader.wait(30)
    headlessx.stop_all([started])
    subprocess.run(["wineserver", "-w"], env=env)
    lines = open(output).read().splitlines()
    tree = lines[:lines.index("listening")]
    focus = [line[len("focus "):] for line in lines if line.startswith("focus ")]
    told = re.findall(r'UiaRaiseNotificationEvent \([^,]*, \d+, \d+, L"(.*)", L""\)', open(errors).read())
    return tree, focus, told


SCREEN_READER_FORM = ["type:1901", "Tab", "Down", "Down", "Tab", "type:05", "Tab", "type:8", "Tab",
                      "type:30", "Tab", "Return", "Tab", "Tab"]
FORM1 = "QApplication.converter::Form1"
CONVERTER_TREE = [
    'Window "%s" id=%s' % (CONVERTER, FORM1),
    '  Text "Calendar Year :" id=%s.Label1' % FORM1,
    '  Edit "Calendar Year :" id=%s.C_Year' % FORM1,
    '  Image "A beach: the sea, sand, a palm tree, the sun, clouds and birds" id=%s.Image2' % FORM1,
    '  Text "Calendar Month :" id=%s.Label2' % FORM1,
    '  ComboBox "Calendar Month :" id=%s.C_month' % FORM1,
    '  Text "Calendar Date :" id=%s.Label3' % FORM1,
    '  ComboBox "Calendar Date :" id=%s.C_Date' % FORM1,
    '  Text "Hour:" id=%s.Label4' % FORM1,
    '  Edit "Hour:" id=%s.c_hour' % FORM1,
    '  Text "Minute:" id=%s.Label5' % FORM1,
    '  Edit "Minute:" id=%s.c_min' % FORM1,
    '  Group "Results" id=%s.Shape1' % FORM1,
    '    Edit "Hour" id=%s.Shape1.L_hour' % FORM1,
    '    Edit "Day" id=%s.Shape1.l_ngay' % FORM1,
    '    Edit "Month" id=%s.Shape1.l_month' % FORM1,
    '    Edit "Year" id=%s.Shape1.l_year' % FORM1,
    '  Button "OK" id=%s.Command2' % FORM1,
    '  Button "Exit" id=%s.Command1' % FORM1,
]
CONVERTER_FOCUS = ['ComboBox "Calendar Month :" id=%s.C_month' % FORM1,
                   'ComboBox "Calendar Date :" id=%s.C_Date' % FORM1,
                   'Edit "Hour:" id=%s.c_hour' % FORM1, 'Edit "Minute:" id=%s.c_min' % FORM1,
                   'Button "OK" id=%s.Command2' % FORM1, 'Button "Exit" id=%s.Command1' % FORM1,
                   'Edit "Calendar Year :" id=%s.C_Year' % FORM1]


def screen_reader_checks(env, work, setup, processes):
    """What NVDA or Narrator would read, against a bare Qt window with the
    same kinds of controls: each control's type, name and AutomationId, a
    focus change a Tab, the four lines at OK as one announcement, and each
    change of a list told once, by its value, as a bare combo box tells it."""
    tree, focus, told = read_by_uia(env, work, setup, processes, [built(setup, "bare_window.exe"), "--form"],
                                    "Bare form",
                                    ["type:1901", "Tab", "Down", "Down", "Tab"])
    print("\n".join(["a bare Qt window:"] + tree + ["focus " + f for f in focus]))
    kinds = {line.split()[0] for line in tree}
    check(not told, "the bare window's combo box announces nothing on a change (%s)" % told)
    tree, focus, told = read_by_uia(env, work, setup, processes, [r"C:\Program Files\cyclecal\stemconv.exe"],
                                    CONVERTER, SCREEN_READER_FORM)
    shown = [re.sub(r" aria=.*", "", line) for line in tree]
    check(shown == CONVERTER_TREE, "UI Automation's tree of the converter:\n    " + "\n    ".join(tree))
    check({line.split()[0] for line in shown} - {"Window", "Text", "Image", "Group"} <= kinds,
          "its controls of the kinds a bare window's are (%s)" % sorted(kinds))
    focus = [re.sub(r" aria=.*", "", line) for line in focus]
    check(focus == CONVERTER_FOCUS, "one focus change a Tab, in the window's order:\n    " + "\n    ".join(focus))
    check(told == [", ".join(SPOKEN)],
          "OK hands Windows the four lines as one announcement, the lists' changes none: %s" % told)


# What a Windows user reads of --help and --version: started from Explorer,
# in a message box; typed in a console, in that console.
ANSWERS = [
    ("stemconv", "--help", "explorer",
     r'message box "stemconv"\nUsage: stemconv \[Qt options\]\nNames the double-hour.*See also stemconv\(1\)\.\nstatus 0\n$'),
    ("stemconv", "--help", "console",
     r'\nUsage: stemconv \[Qt options\]\nNames the double-hour.*See also stemconv\(1\)\.\n.*status 0\n$'),
    ("cyclecal", "--version", "explorer", r'message box "cyclecal"\ncyclecal 1\.00\nstatus 0\n$'),
    ("cyclecal", "--version", "console", r'\ncyclecal 1\.00\n.*status 0\n$'),
]


def answer_checks(env, setup):
    launcher = built(setup, "launcher.exe")
    for program, option, way, expected in ANSWERS:
        answer = subprocess.run(["wine", launcher, "--" + way, r"C:\Program Files\cyclecal\%s.exe" % program,
                                 option], env=env, capture_output=True, text=True).stdout
        subprocess.run(["wineserver", "-w"], env=env)
        check(re.search(expected, answer, re.DOTALL) is not None,
              "%s %s %s: %s" % (program, option, {"explorer": "from Explorer", "console": "in a console"}[way],
                                answer.strip().replace("\n", " | ")[:160]))


def shoot(env, window, path):
    """A screenshot of `window` once it has painted: Wine maps a window
    before it paints it, all of one colour until then."""
    def painted():
        subprocess.run(["import", "-window", window, path], env=env, check=True)
        pixels = headlessx.Image(path).pixels
        return len({pixels[i:i + 3] for i in range(0, len(pixels), 3 * 101)}) > 1
    headlessx.wait_for(painted, "the window painted in " + os.path.basename(path), 30)


def set_dark_mode(env, dark):
    """Windows' dark mode for apps, as its Settings set it."""
    subprocess.run(["wine", "reg", "add", PERSONALIZE_KEY, "/v", "AppsUseLightTheme", "/t", "REG_DWORD",
                    "/d", "0" if dark else "1", "/f"], env=env, capture_output=True, check=True)
    subprocess.run(["wineserver", "-w"], env=env, check=True)


def dark_mode_checks(env, shots, light_shot):
    """With Windows' dark mode for apps, the two buttons, the message and the
    butterfly window's Exit take its colours; the converter's controls keep
    the window's own."""
    stemconv = ["wine", r"C:\Program Files\cyclecal\stemconv.exe"]
    dark_shot = os.path.join(shots, "stemconv-wine-dark.png")
    message_shot = os.path.join(shots, "message-wine-dark.png")
    butterfly_shot = os.path.join(shots, "cyclecal-wine-dark.png")
    started = []  # this check's programs, ended however it ends
    set_dark_mode(env, True)
    try:
        process, window = open_window(started, stemconv, env, CONVERTER)
        convert(env, window)
        shoot(env, window, dark_shot)
        headlessx.stop_all([process])
        subprocess.run(["wineserver", "-w"], env=env)

        process, window = open_window(started, stemconv, env, CONVERTER)
        headlessx.press(env, FORM[:4] + ["type:30", "Tab"], 80, 0.3)
        message = headlessx.wait_for_value(lambda: windows(env, "Wrong Date"), "the date message", 30)[0]
        shoot(env, message, message_shot)
        headlessx.stop_all([process])
        subprocess.run(["wineserver", "-w"], env=env)

        process, window = open_window(started, ["wine", r"C:\Program Files\cyclecal\cyclecal.exe"], env,
                                      "Butterfly")
        shoot(env, window, butterfly_shot)
        headlessx.stop_all([process])
        subprocess.run(["wineserver", "-w"], env=env)
    finally:
        headlessx.stop_all(started)
        subprocess.run(["wineserver", "-w"], env=env)
        set_dark_mode(env, False)

    dark, light = headlessx.Image(dark_shot), headlessx.Image(light_shot)
    if (dark.width, dark.height) == (light.width, light.height):
        count = headlessx.differing(dark, light, TEXTS + BUTTONS)
        check(count == 0, "in dark mode the window outside texts and buttons is as in light mode (%d differ)"
              % count)
    for name, image, rect in [("OK", dark, BUTTONS[0]), ("Exit", dark, BUTTONS[1]),
                              ("the butterfly's Exit", headlessx.Image(butterfly_shot), BUTTERFLY_EXIT)]:
        ratio, face = headlessx.label_contrast(image, rect)
        light_face = headlessx.label_contrast(light, rect)[1] if image is dark else None
        check(headlessx.luminance(face) < 0.2 and ratio >= 4.5,
              "in dark mode %s is dark, %s (light: %s), its label at %.1f : 1" % (name, face, light_face, ratio))
    box = headlessx.Image(message_shot)
    ratio, face = headlessx.label_contrast(box, (0, 0, box.width, box.height))
    check(headlessx.luminance(face) < 0.2 and ratio >= 4.5,
          "in dark mode the date message is dark, %s, its text at %.1f : 1" % (face, ratio))


def registry_values(env, key):
    """The values of a registry key, by name; {} where there is no such key."""
    registry = subprocess.run(["wine", "reg", "query", key], env=env, capture_output=True,
                              text=True).stdout
    values = {}
    for line in registry.splitlines():
        parts = line.split(None, 2)
        if len(parts) == 3 and parts[1].startswith("REG_"):
            values[parts[0]] = parts[2].strip()
    return values


def run(env, command, alone=True):
    """Runs a Windows program to its end, and, when it runs `alone`, Wine's
    server with it; its status."""
    status = subprocess.run(["wine"] + command, env=env, capture_output=True).returncode
    if alone:
        subprocess.run(["wineserver", "-w"], env=env, check=True)
    return status


def unix_path(drive, path):
    """Where a C:\\ path of the prefix is."""
    return os.path.join(drive, *path.split("\\")[1:])


def installed_files(folder):
    return sorted(os.listdir(folder)) if os.path.isdir(folder) else []


def installer_checks(env, setup, processes):
    """What the installer knows of what it installed: a second install in
    the first one's place, a program running while it would be replaced or
    removed, the install for this user alone, the wizard and its Cancel."""
    import pefile
    drive = os.path.join(env["WINEPREFIX"], "drive_c")
    before = snapshot(drive)
    tools = os.path.join(drive, "Tools", "cyclecal")
    default = os.path.join(drive, "Program Files", "cyclecal")

    # Installed into a new folder of its own, then again as Program Files
    # would be proposed: the second goes where the first went.
    check(run(env, [setup, "/S", r"/D=C:\Tools\cyclecal"]) == 0, r"installed with /D=C:\Tools\cyclecal")
    check("stemconv.exe" in installed_files(tools), "the programs in C:\\Tools\\cyclecal")
    description = version_strings(pefile.PE(os.path.join(tools, "uninstall.exe"))).get("FileDescription")
    check(description == "Installs and uninstalls cyclecal 1.00", "the uninstaller's description %r" % description)
    check(run(env, [setup, "/S"]) == 0, "installed again without /D=")
    check(not os.path.exists(default), "the second install made no copy in Program Files")
    location = registry_values(env, UNINSTALL_KEY).get("InstallLocation")
    check(location == r"C:\Tools\cyclecal", "one entry, at the first install's folder: %r" % location)

    # A running program is never left behind by an uninstaller that says it
    # is done, nor replaced under it.
    stemconv = [r"C:\Tools\cyclecal\stemconv.exe"]
    process, _ = open_window(processes, ["wine"] + stemconv, env, CONVERTER)
    # Run where it is (_?=), the uninstaller's own status comes back, not its
    # starter's.
    status = run(env, [r"C:\Tools\cyclecal\uninstall.exe", "/S", r"_?=C:\Tools\cyclecal"], alone=False)
    check(status != 0 and "stemconv.exe" in installed_files(tools)
          and registry_values(env, UNINSTALL_KEY).get("InstallLocation") == r"C:\Tools\cyclecal",
          "the uninstaller refuses while stemconv.exe runs (status %d), and keeps the install" % status)
    status = run(env, [setup, "/S"], alone=False)
    check(status != 0 and "uninstall.exe" in installed_files(tools),
          "the installer refuses to replace a running stemconv.exe (status %d)" % status)
    headlessx.stop_all([process])
    subprocess.run(["wineserver", "-w"], env=env)
    check(run(env, [r"C:\Tools\cyclecal\uninstall.exe", "/S"]) == 0, "uninstalled once it is closed")
    left = sorted(snapshot(drive) - before)
    check(not left, "nothing left of the install in C:\\Tools, C:\\Tools included%s"
          % (": " + ", ".join(left) if left else ""))

    # For this user alone: the user's own programs folder and entry.
    check(run(env, [setup, "/S", "/CurrentUser"]) == 0, "installed for this user alone")
    location = registry_values(env, USER_UNINSTALL_KEY).get("InstallLocation", "")
    check(location.endswith(r"\AppData\Local\Programs\cyclecal") and not registry_values(env, UNINSTALL_KEY),
          "this user's install under their programs folder, its entry under HKCU: %r" % location)
    folder = unix_path(drive, location)
    user = os.path.join(drive, *location.split("\\")[1:3])  # C:\\users\\NAME
    shortcut = os.path.join(user, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs",
                            "Stem and Branch Converter.lnk")
    check("stemconv.exe" in installed_files(folder) and os.path.isfile(shortcut),
          "this user's programs and Start-menu entries")
    check(run(env, [location + r"\uninstall.exe", "/S"]) == 0 and not registry_values(env, USER_UNINSTALL_KEY),
          "this user's install uninstalled, its entry gone")
    check(not os.path.exists(folder) and not os.path.exists(shortcut),
          "nothing left of this user's install")

    # The wizard: Cancel asks first; then through its pages to the end.
    wizard = headlessx.start(processes, ["wine", setup], env)
    headlessx.wait_for_value(lambda: windows(env, SETUP_TITLE), "the installer's window", 60)
    headlessx.press(env, ["Escape"], 80, 0)
    headlessx.wait_for(lambda: len(windows(env, SETUP_TITLE)) == 2, "Cancel's question", 30)
    headlessx.press(env, ["n"], 80, 0)  # No: the installer goes on
    headlessx.wait_for(lambda: len(windows(env, SETUP_TITLE)) == 1, "the question to close", 30)
    # Return on each page, a second apart as a person presses it: the
    # licence, for whom, the folder; then the last page once installed.
    headlessx.press(env, ["Return", "Return", "Return"], 80, 1)
    headlessx.wait_for(lambda: "uninstall.exe" in installed_files(default), "the wizard's install", 60)
    # Finish, once the last page has come.
    for _ in range(30):
        headlessx.press(env, ["Return"], 80, 0)
        try:
            wizard.wait(1)
            break
        except subprocess.TimeoutExpired:
            pass
    check(wizard.poll() == 0, "the wizard ends after its last page (%s)" % wizard.poll())
    subprocess.run(["wineserver", "-w"], env=env)
    check("stemconv.exe" in installed_files(default), "the wizard installed in Program Files\\cyclecal")
    check(run(env, [r"C:\Program Files\cyclecal\uninstall.exe", "/S"]) == 0, "and it uninstalls")


def snapshot(drive):
    """Every file and folder under C:\\ that an installer could leave, but
    Wine's own temporary files and registry."""
    found = set()
    for folder, subfolders, files in os.walk(drive):
        relative = os.path.relpath(folder, drive)
        if relative.split(os.sep)[0] in ("windows", "users"):
            continue
        found.update(os.path.join(relative, name) for name in subfolders + files)
    return found


if __name__ == "__main__":
    main()

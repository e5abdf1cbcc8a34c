#!/bin/sh
# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
# The command line of one program, with and without a display:
#   sh commandline.sh [EMULATOR...] PROGRAM
# EMULATOR, for a program built for another machine, is what runs it.
# Each row of the table below runs the program once and checks its status,
# its whole standard output and the lines it writes to standard error itself
# (those starting with its name or with "Try"); whatever Qt adds around them,
# such as a warning about the locale, is left to Qt, except where a row names
# a line of Qt's that must be passed on.
set -u -f # -f: an argument such as -? is no pattern
for program; do :; done
emulator=""
while [ $# -gt 1 ]; do emulator="$emulator $1"; shift; done
case $program in /*) ;; *) program=$PWD/$program ;; esac
name=$(basename "$program" .exe)
# A Windows program always has the desktop to open on, and ends its lines in
# CRLF: its table has the rows that need no X11 or Wayland display.
case $program in *.exe) windows=1 ;; *) windows="" ;; esac
# Wine's own errors, if any, on standard error beside the program's.
[ -z "$windows" ] || export WINEDEBUG="${WINEDEBUG:--all,err+all}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

help() {
    cat <<EOF
Usage: $name [Qt options]
$summary

Options:
  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt's standard options, such as -platform, -style and -reverse, are described
in the QGuiApplication and QApplication documentation:
https://doc.qt.io/qt-6/qguiapplication.html#supported-command-line-options
https://doc.qt.io/qt-6/qapplication.html#QApplication
See also $name(1).
EOF
}

case $name in
stemconv)
    summary="Names the double-hour, day, solar month and year of a date and time in the
stem-and-branch (sexagenary) cycle, in Vietnamese without diacritics."
    version="stemconv (cyclecal) 1.00" ;;
cyclecal)
    summary="Opens a window in which a butterfly climbs across the screen, flapping its
wings, until Exit is pressed."
    version="cyclecal 1.00" ;;
*) echo "unknown program $name" >&2; exit 2 ;;
esac
nodisplay="$name: cannot open a window: no display could be reached (is DISPLAY or WAYLAND_DISPLAY set?)"

# expected KIND ARGUMENT: the text of one kind of answer.
expected() {
    case $1 in
    none) ;;
    help) help ;;
    version) echo "$version" ;;
    nodisplay) echo "$nodisplay" ;;
    unknown) printf "%s: unknown option '%s'\nTry '%s --help' for more information.\n" "$name" "$2" "$name" ;;
    argument) printf "%s: takes no arguments, got '%s'\nTry '%s --help' for more information.\n" "$name" "$2" "$name" ;;
    esac
}

# Columns: where (DISPLAY: offscreen, NODISPLAY: none at all, NOSUCH: no
# display and a platform plugin that does not exist, REFUSED: an X display
# that no server answers, NOSOCKET: a Wayland display whose socket does not
# exist, and no X display) | arguments | status (124: still running when
# stopped, so the window opened) | standard output | the program's own lines
# on standard error (with the argument they quote) | a part of a line of
# Qt's that must be on standard error too, its reason for not starting.
# Options of Qt's X11 platform alone (-display, -geometry, -sync, ...) are
# no options of the offscreen one, which refuses them.
table() {
    for where in NODISPLAY DISPLAY; do
        cat <<EOF
$where|--help|0|help|none
$where|-h|0|help|none
$where|-help|0|help|none
$where|-?|0|help|none
$where|--version|0|version|none
$where|-v|0|version|none
$where|-version|0|version|none
$where|--bogus --help|0|help|none
EOF
    done
    if [ -n "$windows" ]; then
        # Windows always has its desktop; a platform that does not exist
        # ends the program with Qt's reason.
        cat <<'EOF'
NOSUCH||1|none|none|Could not find the Qt platform plugin "nosuch"
DISPLAY|-platform nosuch|1|none|none|Could not find the Qt platform plugin "nosuch"
EOF
    else
        cat <<'EOF'
NODISPLAY||1|none|nodisplay|could not connect to display
NOSUCH||1|none|none|Could not find the Qt platform plugin "nosuch"
NOSUCH|-platform xcb|1|none|nodisplay|could not connect to display
NODISPLAY|-platform wayland|1|none|nodisplay
REFUSED||1|none|none|could not connect to display :4242
NOSOCKET||1|none|none
NODISPLAY|-platform|1|none|nodisplay
NODISPLAY|-platform nosuch|1|none|none|Could not find the Qt platform plugin "nosuch"
NODISPLAY|--bogus|1|none|nodisplay
NODISPLAY|stray|1|none|nodisplay
NODISPLAY|-platform offscreen|124|none|none
EOF
    fi
    cat <<'EOF'
DISPLAY|-platform|124|none|none
DISPLAY|-platform offscreen|124|none|none
DISPLAY|--bogus|2|none|unknown --bogus
DISPLAY|-x|2|none|unknown -x
DISPLAY|stray|2|none|argument stray
DISPLAY|-reverse --bogus stray|2|none|unknown --bogus
DISPLAY|stray --bogus|2|none|argument stray
DISPLAY|-style nosuch --bogus|2|none|unknown --bogus|QApplication: invalid style override 'nosuch' passed, ignoring it.
DISPLAY|-display :0|2|none|unknown -display
DISPLAY|-sync|2|none|unknown -sync
EOF
    # Qt's own options: with no display, Qt's reason, the program's line and status 1;
    # with one, the window opens.
    for option in "-platform xcb" "-platformpluginpath /nonexistent" "-platformtheme foo" \
        "-plugin foo" "-qwindowgeometry 100x100+0+0" "-qwindowicon i" "-qwindowtitle t" \
        "-session s" "-style fusion" "--style fusion" "-style=fusion" "-stylesheet none.qss" \
        "-reverse" "-widgetcount" "-qmljsdebugger=port:0"; do
        [ -n "$windows" ] || echo "NODISPLAY|$option|1|none|nodisplay"
        case $option in
        "-platform xcb") ;;
        *) echo "DISPLAY|$option|124|none|none" ;;
        esac
    done
}

# run ROW-NUMBER WHERE ARGUMENTS SECONDS: leaves status, stdout and stderr
# in $work.
run() {
    row=$1 where=$2 arguments=$3 seconds=$4
    case $where in
    NODISPLAY) set -- -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ;;
    NOSUCH) set -- -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=nosuch ;;
    REFUSED) set -- -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4242 ;;
    NOSOCKET) set -- -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=cyclecal-no-such-socket ;;
    *) set -- QT_QPA_PLATFORM=offscreen ;;
    esac
    # shellcheck disable=SC2086
    env "$@" timeout "$seconds" $emulator "$program" $arguments >"$work/$row.out" 2>"$work/$row.err"
    echo $? >"$work/$row.status"
    if [ -n "$windows" ]; then
        for stream in out err; do
            tr -d '\r' <"$work/$row.$stream" >"$work/$row.$stream.lf"
            mv "$work/$row.$stream.lf" "$work/$row.$stream"
        done
    fi
}

# opens ROW-NUMBER WHERE ARGUMENTS: runs a row whose window opens. Under
# Wine such a row has, rarely, ended at once: when one of Wine's own
# libraries failed to load before the program ran (status 66, "opengl32.dll
# failed to initialize"), and once with status 1 and nothing written. Under
# an emulator a row that ends early therefore runs once more, and what its
# first run gave is reported.
opens() {
    run "$@" 3
    [ -n "$emulator" ] && [ "$(cat "$work/$1.status")" != 124 ] || return 0
    for part in status out err; do mv "$work/$1.$part" "$work/$1.first.$part"; done
    run "$@" 3
}

# A program that opens its window runs until it is stopped: those rows run
# side by side, the others one after another. Then each is checked in turn.
table >"$work/table"
row=0
while IFS='|' read -r where arguments status out err qt; do
    row=$((row + 1))
    if [ "$status" = 124 ]; then
        opens $row "$where" "$arguments" &
    else
        run $row "$where" "$arguments" 30
    fi
done <"$work/table"
wait

row=0
while IFS='|' read -r where arguments status out err qt; do
    row=$((row + 1))
    got=$(cat "$work/$row.status")
    if [ -f "$work/$row.first.status" ]; then
        echo "NOTE: $name $arguments ($where): first run ended with status" \
            "$(cat "$work/$row.first.status"); ran again" >&2
        sed 's/^/  first run stderr: /' "$work/$row.first.err" >&2
    fi
    # shellcheck disable=SC2086
    expected $out >"$work/want.out"
    # shellcheck disable=SC2086
    expected $err >"$work/want.err"
    grep -E "^($name: |Try '$name )" "$work/$row.err" >"$work/own.err"
    problem=""
    [ "$got" = "$status" ] || problem="status $got, not $status"
    cmp -s "$work/want.out" "$work/$row.out" || problem="$problem; stdout differs"
    cmp -s "$work/want.err" "$work/own.err" || problem="$problem; its own stderr lines differ"
    if [ -n "$qt" ] && ! grep -qF "$qt" "$work/$row.err"; then
        problem="$problem; Qt's line \"$qt\" is missing"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL: $name $arguments ($where): ${problem#; }" >&2
        diff "$work/want.out" "$work/$row.out" | sed 's/^/  stdout: /' >&2
        diff "$work/want.err" "$work/own.err" | sed 's/^/  stderr: /' >&2
        sed 's/^/  all stderr: /' "$work/$row.err" >&2
        failures=$((failures + 1))
    fi
done <"$work/table"

# A file of the name of a library it needs, in the current folder, is never
# loaded: the loader would refuse this one and the program would not start.
# (A Windows program here is linked statically and imports only Windows'
# own libraries, which Windows loads from its system folder first.)
if [ -n "$windows" ]; then
    [ $failures -eq 0 ] && echo "$name: command line as expected ($row rows)"
    exit $((failures != 0))
fi
folder=$work/folder
mkdir "$folder"
echo "not a library" >"$folder/libQt6Core.so.6"
cp "$folder/libQt6Core.so.6" "$folder/libc.so.6"
# shellcheck disable=SC2086
(cd "$folder" && timeout 10 $emulator "$program" --version >/dev/null 2>&1)
status=$?
[ $status -eq 0 ] || { echo "FAIL: run from a folder holding libQt6Core.so.6: status $status" >&2; failures=$((failures + 1)); }

[ $failures -eq 0 ] && echo "$name: command line as expected ($row rows)"
exit $((failures != 0))

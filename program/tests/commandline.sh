#!/bin/sh
# SPDX-License-Identifier: MIT
# The command line of one program, with and without a display:
#   sh commandline.sh PROGRAM
# --help and --version answer without a display; an unknown option or an
# argument is refused with a hint; Qt's own options still work; with no
# display at all the program says so in one line and ends with status 1;
# and no library is looked for in the current folder.
set -u
program=$1
name=$(basename "$program")
out=$(mktemp) err=$(mktemp) folder=$(mktemp -d)
trap 'rm -rf "$out" "$err" "$folder"' EXIT
failures=0

fail() {
    echo "FAIL: $name $*" >&2
    sed 's/^/  stdout: /' "$out" >&2
    sed 's/^/  stderr: /' "$err" >&2
    failures=$((failures + 1))
}

# run DISPLAY|NODISPLAY ARGS...: the program's status in $status.
run() {
    where=$1
    shift
    if [ "$where" = NODISPLAY ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$program" "$@" >"$out" 2>"$err"
    else
        QT_QPA_PLATFORM=offscreen timeout 10 "$program" "$@" >"$out" 2>"$err"
    fi
    status=$?
}

lines() { grep -c '' "$1"; }
quiet_stderr() { ! grep -v '^QStandardPaths: ' "$err" | grep -q .; }

for where in NODISPLAY DISPLAY; do
    for help in --help -h; do
        run $where $help
        [ $status -eq 0 ] && head -1 "$out" | grep -q "^Usage: $name " &&
            grep -q 'doc.qt.io' "$out" && quiet_stderr || fail "$help ($where): status $status"
    done
    run $where --version
    [ $status -eq 0 ] && [ "$(lines "$out")" -eq 1 ] && grep -q "^$name .*1\.00$" "$out" &&
        grep -q cyclecal "$out" && quiet_stderr || fail "--version ($where): status $status"
    for wrong in --bogus -x stray; do
        run $where $wrong
        [ $status -eq 2 ] && [ ! -s "$out" ] && grep -q -- "'$wrong'" "$err" &&
            grep -q -- "--help" "$err" && [ "$(grep -vc '^QStandardPaths: ' "$err")" -eq 2 ] ||
            fail "$wrong ($where): status $status"
    done
done

run NODISPLAY
[ $status -eq 1 ] && [ "$(lines "$err")" -eq 1 ] && grep -q "^$name: .*display" "$err" ||
    fail "with no display: status $status"
run NODISPLAY -style fusion
[ $status -eq 1 ] && [ "$(lines "$err")" -eq 1 ] || fail "-style with no display: status $status"

# Qt's own options are Qt's: this one starts the program without a display.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 3 "$program" -platform offscreen -style fusion >"$out" 2>"$err"
status=$?
[ $status -eq 124 ] || fail "-platform offscreen -style fusion: status $status (124: still running)"

# A file of the name of a library it needs, in the current folder, is never
# loaded: the loader would refuse this one and the program would not start.
echo "not a library" >"$folder/libQt6Core.so.6"
cp "$folder/libQt6Core.so.6" "$folder/libc.so.6"
(cd "$folder" && timeout 10 "$program" --version >"$out" 2>"$err")
status=$?
[ $status -eq 0 ] || fail "run from a folder holding libQt6Core.so.6: status $status"

[ $failures -eq 0 ] && echo "$name: command line as expected"
exit $((failures != 0))

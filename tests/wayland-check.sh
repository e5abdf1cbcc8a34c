#!/bin/sh
# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
# Starts each given program on Wayland, under a headless weston of its own on
# a private runtime folder, and checks that it keeps running for 3 s and
# prints nothing: sh tests/wayland-check.sh PROGRAM...
set -u
cd "$(dirname "$0")/.." || exit 1
sh tools/install-packages weston qt6-wayland

runtime=$(mktemp -d)
chmod 700 "$runtime"
output=$(mktemp)
export XDG_RUNTIME_DIR="$runtime"
weston --backend=headless-backend.so --socket=wayland-check --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston=$!
trap 'kill $weston 2>/dev/null; wait $weston 2>/dev/null; rm -rf "$runtime" "$output"' EXIT
i=0
while [ ! -S "$runtime/wayland-check" ]; do
    i=$((i + 1))
    if [ $i -gt 50 ]; then
        echo "weston did not start:" >&2
        cat "$runtime/weston.log" >&2
        exit 1
    fi
    sleep 0.1
done

# A Wayland session has a locale; without one, Qt 6.8 warns of that itself.
locale=${LC_ALL:-${LANG:-C.UTF-8}}
failed=0
for program in "$@"; do
    env -u DISPLAY LANG="$locale" WAYLAND_DISPLAY=wayland-check QT_QPA_PLATFORM=wayland \
        timeout 3 "$program" >"$output" 2>&1
    status=$?
    if [ $status -ne 124 ]; then
        echo "$program on Wayland ended by itself, with exit status $status" >&2
        failed=1
    elif [ -s "$output" ]; then
        echo "$program on Wayland printed:" >&2
        cat "$output" >&2
        failed=1
    else
        echo "$program ran on Wayland for 3 s and printed nothing"
    fi
done
exit $failed

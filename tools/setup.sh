#!/bin/sh
# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
# Builds cyclecal from this source tree, installing the Debian packages it
# needs first, then either opens stemconv (run) or runs every test (test);
# or builds both programs for 64-bit Windows with their installer and a
# portable zip into build/windows (windows), or for the web, their pages
# into build/web (web).
set -eu
cd "$(dirname "$0")/.."

case "${1:-}" in
run | test | windows | web) ;;
*)
    echo "usage: sh tools/setup.sh run|test|windows|web" >&2
    exit 2
    ;;
esac

if [ "$1" = windows ]; then
    # One Qt for Windows, Debian 13's: there, in a Debian 13 root elsewhere.
    exec sh tools/in-debian13 "sh tools/windows-build"
fi
if [ "$1" = web ]; then
    # Debian 13's Qt and emscripten (12's emscripten is older than any Qt 6
    # for WebAssembly asks for): there, in a Debian 13 root elsewhere.
    exec sh tools/in-debian13 "sh tools/web-build"
fi

# shellcheck disable=SC2046
sh tools/install-packages $(sh tools/build-depends)
cmake --preset default

if [ "$1" = run ]; then
    cmake --build --preset default --target stemconv cyclecal
    exec build/default/apps/stemconv/stemconv
fi
cmake --build --preset default
ctest --preset default

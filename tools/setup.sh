#!/bin/sh
# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
# Builds cyclecal from this source tree, installing the Debian packages it
# needs first, then either opens stemconv (run) or runs every test (test).
set -eu
cd "$(dirname "$0")/.."

packages="cmake ninja-build g++ qt6-base-dev fonts-liberation libgtest-dev desktop-file-utils"

case "${1:-}" in
run | test) ;;
*)
    echo "usage: sh tools/setup.sh run|test" >&2
    exit 2
    ;;
esac

# shellcheck disable=SC2086
sh tools/install-packages $packages
cmake --preset default

if [ "$1" = run ]; then
    cmake --build --preset default --target stemconv cyclecal
    exec build/default/apps/stemconv/stemconv
fi
cmake --build --preset default
ctest --preset default

#!/bin/sh
# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
# Builds cyclecal from this source tree, installing the Debian packages it
# needs first, then either opens stemconv (run) or runs every test (test);
# or builds both programs for 64-bit Windows with their installer and a
# portable zip into build/windows (windows).
set -eu
cd "$(dirname "$0")/.."

# The build's packages are debian/control's Build-Depends (the first of
# any alternatives, without versions), but for the packaging's own helper,
# and a compiler, which a package build takes from build-essential.
packages="g++ $(awk '
    /^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, "") }
    on && /^[^ \t]/ && !/^Build-Depends:/ { on = 0 }
    on { text = text " " $0 }
    END {
        n = split(text, items, ",")
        for (i = 1; i <= n; i++) {
            item = items[i]
            sub(/\|.*/, "", item)
            gsub(/\([^)]*\)|\[[^]]*\]|<[^>]*>|[ \t]/, "", item)
            if (item != "" && item != "debhelper-compat") printf " %s", item
        }
    }' debian/control)"

case "${1:-}" in
run | test | windows) ;;
*)
    echo "usage: sh tools/setup.sh run|test|windows" >&2
    exit 2
    ;;
esac

if [ "$1" = windows ]; then
    # The host's Qt is the Windows Qt's host tools (moc, rcc, uic), and must
    # be the version of Debian's qt6-base source that it is built from.
    # shellcheck disable=SC2086
    sh tools/install-packages $packages g++-mingw-w64-x86-64-posix dpkg-dev googletest nsis
    prefix=$(sh tools/windows-qt.sh)
    cmake --preset windows -DCMAKE_PREFIX_PATH="$prefix"
    cmake --build --preset windows --target all installer portable
    echo "Built build/windows/stemconv.exe, cyclecal.exe, cyclecal-1.0.0.0-setup.exe" \
        "and cyclecal-1.0.0.0-portable.zip"
    exit 0
fi

# shellcheck disable=SC2086
sh tools/install-packages $packages
cmake --preset default

if [ "$1" = run ]; then
    cmake --build --preset default --target stemconv cyclecal
    exec build/default/apps/stemconv/stemconv
fi
cmake --build --preset default
ctest --preset default

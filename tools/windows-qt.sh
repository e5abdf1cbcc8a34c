#!/bin/sh
# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
# Builds a static Qt for 64-bit Windows from Debian's own qt6-base source,
# with Debian's mingw-w64 and the host's Qt of the same version as its host
# tools, and prints the folder it is installed in:
#   sh tools/windows-qt.sh
# The build is kept in CYCLECAL_CACHE (by default ~/.cache/cyclecal) under a
# key made of Debian's qt6-base version, the compiler's version and the
# configure line, and taken from there when it is already built. Needs the
# packages that tools/setup.sh windows installs, and root (or sudo) once to
# give apt Debian's source archive when it has none.
set -eu
cd "$(dirname "$0")/.."
here=$(pwd)

# Only what the programs and their tests use: Core, Gui, Widgets, Test, the
# Windows and offscreen platforms and the PNG and XPM readers.
options="-release -static
-nomake examples -nomake tests
-no-opengl -no-dbus -no-pkg-config -no-icu
-no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent
-no-feature-xml -no-feature-tabletevent
-no-feature-jpeg -no-feature-gif -no-feature-style-windowsvista
-qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion"

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
# Without its Direct2D platform (a second copy of the Windows one) Qt 6.4
# links only without DirectWrite 3 too; Qt 6.8's font database does not
# compile without DirectWrite 3, so there both stay.
case $qt_version in
6.4.*) options="$options -no-feature-direct2d -no-feature-directwrite3" ;;
esac
compiler_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
key=$(printf '%s\n%s\n%s\n' "$qt_version" "$compiler_version" "$options" | sha256sum | cut -c1-16)
cache=${CYCLECAL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/cyclecal}
prefix=$cache/qt-windows-$key
if [ -f "$prefix/.built" ]; then
    echo "$prefix"
    exit 0
fi

work=$(mktemp -d "${TMPDIR:-/var/tmp}/qt-windows.XXXXXX")
trap 'rm -rf "$work"' EXIT

source_dir=$(sh tools/qt-source "$work")

mkdir "$work/build"
rm -rf "$prefix"
started=$(date +%s)
# shellcheck disable=SC2086
(cd "$work/build" && "$source_dir/configure" -xplatform win32-g++ \
    -device-option CROSS_COMPILE=x86_64-w64-mingw32- -qt-host-path /usr -prefix "$prefix" \
    $options \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$work/configure.log" 2>&1 ||
    { tail -40 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 ||
    { grep -B2 -A8 -m5 'error' "$work/build.log" >&2 || tail -40 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >"$work/install.log" 2>&1 ||
    { tail -20 "$work/install.log" >&2; exit 1; }
# What the programs bundle of Qt, and under which licences: Debian's record
# of the source's copyright and the licence texts the source carries.
mkdir -p "$prefix/licenses"
cp "$source_dir/debian/copyright" "$prefix/licenses/qt6-base.copyright"
cp -r "$source_dir/LICENSES" "$prefix/licenses/"
printf 'Debian source package: qt6-base %s (apt-get source qt6-base=%s)\nBuilt with g++-mingw-w64-x86-64-posix %s, configured with:\nconfigure -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32- %s\n' \
    "$qt_version" "$qt_version" "$compiler_version" "$(echo "$options" | tr '\n' ' ')" >"$prefix/licenses/qt-source.txt"
touch "$prefix/.built"
echo "Qt for Windows built in $(($(date +%s) - started)) s into $prefix" >&2
echo "$prefix"

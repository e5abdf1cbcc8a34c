#!/bin/sh
# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
# Builds a static Qt for WebAssembly from Debian's own qt6-base source, with
# Debian's emscripten and the host's Qt of the same version as its host
# tools, and prints the folder it is installed in:
#   sh tools/web-qt.sh
# Kept in CYCLECAL_CACHE (by default ~/.cache/cyclecal) under a key made of
# Debian's qt6-base and emscripten versions and the configure line, as
# tools/windows-qt.sh keeps Qt for Windows. Needs the packages that
# tools/setup.sh web installs, and root (or sudo) once to give apt Debian's
# source archive when it has none.
set -eu
cd "$(dirname "$0")/.."

# Only what the programs and their tests use: Core, Gui, Widgets, Test, the
# wasm platform and the PNG and XPM readers, optimised for size, as the
# page's visitor downloads all of it. OpenGL stays: the wasm platform's
# window includes it.
options="-release -static -optimize-size
-no-feature-style-stylesheet -no-feature-textodfwriter -no-feature-pdf
-no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-mimetype
-nomake examples -nomake tests
-no-dbus -no-pkg-config -no-icu
-no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent
-no-feature-xml -no-feature-tabletevent
-no-feature-jpeg -no-feature-gif
-qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion"

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
emscripten_version=$(dpkg-query -W -f='${Version}' emscripten)
key=$(printf '%s\n%s\n%s\n' "$qt_version" "$emscripten_version" "$options" | sha256sum | cut -c1-16)
cache=${CYCLECAL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/cyclecal}
prefix=$cache/qt-web-$key
if [ -f "$prefix/.built" ]; then
    echo "$prefix"
    exit 0
fi

work=$(mktemp -d "${TMPDIR:-/var/tmp}/qt-web.XXXXXX")
trap 'rm -rf "$work"' EXIT

source_dir=$(sh tools/qt-source "$work")

rm -rf "$prefix"
# Qt's configure finds emscripten in an emsdk's folder: Debian's, laid out
# as one, is kept with the Qt it builds, whose programs look there too.
sh tools/web-emsdk "$prefix/emsdk"
mkdir "$work/build"
started=$(date +%s)
# shellcheck disable=SC2086
(cd "$work/build" && EMSDK="$prefix/emsdk" "$source_dir/configure" -xplatform wasm-emscripten \
    -qt-host-path /usr -prefix "$prefix" $options \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$work/configure.log" 2>&1 ||
    { tail -40 "$work/configure.log" >&2; exit 1; }
EMSDK="$prefix/emsdk" cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 ||
    { grep -B2 -A8 -m5 'error' "$work/build.log" >&2 || tail -40 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >"$work/install.log" 2>&1 ||
    { tail -20 "$work/install.log" >&2; exit 1; }
# What the page bundles of Qt, and under which licences, as for Windows.
mkdir -p "$prefix/licenses"
cp "$source_dir/debian/copyright" "$prefix/licenses/qt6-base.copyright"
cp -r "$source_dir/LICENSES" "$prefix/licenses/"
printf 'Debian source package: qt6-base %s (apt-get source qt6-base=%s)\nBuilt with emscripten %s, configured with:\nconfigure -xplatform wasm-emscripten %s\n' \
    "$qt_version" "$qt_version" "$emscripten_version" "$(echo "$options" | tr '\n' ' ')" >"$prefix/licenses/qt-source.txt"
touch "$prefix/.built"
echo "Qt for WebAssembly built in $(($(date +%s) - started)) s into $prefix" >&2
echo "$prefix"

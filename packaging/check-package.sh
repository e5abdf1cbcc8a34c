#!/bin/sh
# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
# Builds the Debian packages (cyclecal and cyclecal-dbgsym), checks that the
# build does not depend on the folder it is started from and that it honours
# DEB_BUILD_OPTIONS, installs them with apt-get, checks what they put in
# place, starts both installed programs, and removes the packages again.
# Meant for a build machine: it installs and removes the package cyclecal.
set -eu
cd "$(dirname "$0")/.."

sh tools/install-packages cmake ninja-build g++ qt6-base-dev file dpkg-dev desktop-file-utils \
    lintian man-db mandoc

# Two builds with one SOURCE_DATE_EPOCH, one started from another folder:
# the packages are the same to the bit.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
export SOURCE_DATE_EPOCH
source=$(pwd)
rm -rf build/package
(cd / && cmake -S "$source" --preset package && cmake --build "$source/build/package")
cpack --preset package
first=$(mktemp -d)
cp build/package/*.deb "$first/"
rm -rf build/package
cmake --preset package
cmake --build --preset package
cpack --preset package
for package in "$first"/*.deb; do
    cmp "$package" "build/package/$(basename "$package")" ||
        { echo "$(basename "$package") depends on the folder cmake was started from" >&2; exit 1; }
done
rm -rf "$first"

version=$(sed -n 's/^project(cyclecal VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture)
deb=build/package/cyclecal_${version}_$arch.deb
dbgsym=build/package/cyclecal-dbgsym_${version}_$arch.deb
for package in "$deb" "$dbgsym"; do
    [ -f "$package" ] || { echo "no package at $package" >&2; exit 1; }
    dpkg-deb --info "$package"
done

# lintian: no error and no warning at all.
lintian --info --display-level '>=warning' --tag-display-limit 0 "$deb" "$dbgsym" |
    tee build/package/lintian.txt
if grep -Eq '^[EW]: ' build/package/lintian.txt; then
    echo "lintian found errors or warnings in $deb or $dbgsym" >&2
    exit 1
fi
for page in build/package/packaging/*.1; do
    mandoc -Tlint -W warning "$page"
done

# DEB_BUILD_OPTIONS: noopt leaves Debian's -O0 last, nostrip keeps the debug
# information in the programs and makes no cyclecal-dbgsym.
options=$(mktemp -d)
DEB_BUILD_OPTIONS="noopt nostrip" cmake --preset package -B "$options" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
flags=$(grep -o '"command": "[^"]*form1\.cpp' "$options/compile_commands.json" | grep -o -- ' -O[0-9sg]')
[ "$(echo "$flags" | tail -1)" = " -O0" ] || { echo "noopt: the optimisation is $flags" >&2; exit 1; }
cmake --build "$options"
DESTDIR=$options/root cmake --install "$options" --component program --prefix /usr
file "$options/root/usr/bin/stemconv" | grep -q 'with debug_info, not stripped' ||
    { echo "nostrip: the program was stripped" >&2; exit 1; }
grep -qx 'set(CPACK_COMPONENTS_ALL "program")' "$options/CPackConfig.cmake" ||
    { echo "nostrip: a debug package is made" >&2; exit 1; }
rm -rf "$options"

[ "$(dpkg-deb --field "$deb" Recommends)" = qt6-wayland ]
depends=$(dpkg-deb --field "$deb" Depends)
for needed in fonts-liberation libqt6widgets6 libstdc++6; do
    case "$depends" in
    *"$needed"*) ;;
    *) echo "the package does not depend on $needed: $depends" >&2; exit 1 ;;
    esac
done

if [ "$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi

# apt reads a local package as its own unprivileged user, so hand it a copy
# that user can read.
copy=$(mktemp -d)
chmod 755 "$copy"
cp "$deb" "$dbgsym" "$copy/"
chmod 644 "$copy"/*.deb
remove() {
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q cyclecal cyclecal-dbgsym
    rm -rf "$copy"
}
trap remove EXIT
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$copy/$(basename "$deb")" \
    "$copy/$(basename "$dbgsym")"

[ "$(dpkg-query -W -f='${Version}' cyclecal)" = "$version" ]
[ "$(dpkg-query -W -f='${Version}' cyclecal-dbgsym)" = "$version" ]
for program in stemconv cyclecal; do
    [ -x /usr/bin/$program ]
    [ -f /usr/share/icons/hicolor/48x48/apps/$program.png ]
    [ -f /usr/share/icons/hicolor/scalable/apps/$program.svg ]
    desktop-file-validate /usr/share/applications/$program.desktop
    grep -qx "Exec=$program" /usr/share/applications/$program.desktop
    [ "$(man -w $program)" = /usr/share/man/man1/$program.1.gz ]
    man --warnings $program >/dev/null
    # Hardened, with no library search path and no compiler identification.
    if readelf -d /usr/bin/$program | grep -Eq 'RPATH|RUNPATH'; then
        echo "/usr/bin/$program has a library search path" >&2
        exit 1
    fi
    readelf -d /usr/bin/$program | grep -q BIND_NOW
    readelf -lW /usr/bin/$program | grep -q GNU_RELRO
    nm -D /usr/bin/$program | grep -q __stack_chk_fail
    nm -D /usr/bin/$program | grep -Eq '__[a-z]*printf_chk'
    ! readelf -S /usr/bin/$program | grep -q '\.comment'
    # Stripped, its debug information found by its build id and its link.
    file /usr/bin/$program | grep -q ', stripped'
    id=$(readelf -n /usr/bin/$program | sed -n 's/.*Build ID: *//p')
    debug=/usr/lib/debug/.build-id/$(echo "$id" | cut -c1-2)/$(echo "$id" | cut -c3-).debug
    [ "$(dpkg -S "$debug" | cut -d: -f1)" = cyclecal-dbgsym ]
    readelf --string-dump=.gnu_debuglink /usr/bin/$program | grep -q "$(basename "$debug")"
    sh program/tests/commandline.sh /usr/bin/$program
done
for doc in copyright changelog.gz; do
    [ -f /usr/share/doc/cyclecal/$doc ]
done
gzip -t /usr/share/doc/cyclecal/changelog.gz
sh packaging/smoke.sh /usr/bin/stemconv /usr/bin/cyclecal
sh packaging/wayland-check.sh /usr/bin/stemconv /usr/bin/cyclecal

trap - EXIT
remove
if [ -e /usr/bin/stemconv ] || [ -e /usr/bin/cyclecal ]; then
    echo "the programs are still there after the package was removed" >&2
    exit 1
fi
echo "packages $deb and $dbgsym built, installed, started and removed"

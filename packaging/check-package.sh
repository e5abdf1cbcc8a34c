#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the Debian package, installs it with apt-get, checks what it put in
# place, starts both installed programs, and removes the package again.
# Meant for a build machine: it installs and removes the package cyclecal.
set -eu
cd "$(dirname "$0")/.."

sh tools/install-packages cmake ninja-build g++ qt6-base-dev file dpkg-dev desktop-file-utils \
    lintian man-db

cmake --preset package
cmake --build --preset package
cpack --preset package

version=$(sed -n 's/^project(cyclecal VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
deb=build/package/cyclecal_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "no package at $deb" >&2; exit 1; }
dpkg-deb --info "$deb"

# lintian: no error and no warning, but for the maintainer's contact, which
# has no public address yet.
lintian --info --display-level '>=warning' --tag-display-limit 0 "$deb" | tee build/package/lintian.txt
if grep -E '^[EW]: ' build/package/lintian.txt | grep -vq ' malformed-contact '; then
    echo "lintian found errors or warnings in $deb" >&2
    exit 1
fi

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
cp "$deb" "$copy/"
chmod 644 "$copy/$(basename "$deb")"
remove() {
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q cyclecal
    rm -rf "$copy"
}
trap remove EXIT
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$copy/$(basename "$deb")"

[ "$(dpkg-query -W -f='${Version}' cyclecal)" = "$version" ]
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
    ! readelf -S /usr/bin/$program | grep -q '\.comment'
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
echo "package $deb built, installed, started and removed"

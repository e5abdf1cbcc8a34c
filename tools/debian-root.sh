# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
# shellcheck shell=sh
# Minimal Debian roots, for the scripts that build or test in one. Sourced:
#   . tools/debian-root.sh
#   trap 'root_unmount_all' EXIT
#   root_make SUITE DIR; root_mount_system DIR; root_bind FROM DIR/TO
#   root_run DIR COMMAND
# Each mount is noted as it is made; root_unmount_all undoes them, newest
# first, and fails if one stays. As root, or through sudo.

if [ "$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi
root_mounted=""
# Sourced from the top of the source tree.
root_tools=$(pwd)/tools

# debootstrap's minimal SUITE root in DIR, from the Debian archive that this
# machine's apt sources name. Services that packages would start are not
# started there, and dpkg does not wait for the disk after each file.
root_make() {
    sh "$root_tools/install-packages" debootstrap
    root_started=$(date +%s)
    $as_root debootstrap --variant=minbase "$1" "$2" "$(sh "$root_tools/debian-mirror")" >"$2.log" 2>&1 ||
        { tail -20 "$2.log" >&2; return 1; }
    rm -f "$2.log"
    printf '#!/bin/sh\nexit 101\n' | $as_root tee "$2/usr/sbin/policy-rc.d" >/dev/null
    $as_root chmod 755 "$2/usr/sbin/policy-rc.d"
    echo force-unsafe-io | $as_root tee "$2/etc/dpkg/dpkg.cfg.d/unsafe-io" >/dev/null
    echo "fresh $1 root from $(sh "$root_tools/debian-mirror") in $(($(date +%s) - root_started)) s"
}

# A /proc, private terminals and shared memory of the root's own, nothing
# of the host's.
root_mount_system() {
    $as_root mount -t proc proc "$1/proc"
    root_mounted="$1/proc $root_mounted"
    $as_root mount -t devpts -o newinstance,ptmxmode=0666 devpts "$1/dev/pts"
    root_mounted="$1/dev/pts $root_mounted"
    $as_root mount -t tmpfs tmpfs "$1/dev/shm"
    root_mounted="$1/dev/shm $root_mounted"
}

# FROM, a folder of the host, seen at TO inside a root.
root_bind() {
    $as_root mkdir -p "$2"
    $as_root mount --bind "$1" "$2"
    root_mounted="$2 $root_mounted"
}

# COMMAND run in DIR/src of the root, as a new login of its root user would
# run it: with no locale and none of the caller's environment.
root_run() {
    $as_root env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        chroot "$1" sh -c "cd /src && $2"
}

root_unmount_all() {
    root_status=0
    for point in $root_mounted; do
        $as_root umount "$point" || $as_root umount -l "$point" || root_status=1
    done
    for point in $root_mounted; do
        if grep -q " $point " /proc/mounts; then
            echo "$point is still mounted" >&2
            root_status=1
        fi
    done
    root_mounted=""
    return $root_status
}

#!/bin/sh
# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
# Drives the butterfly window through STEPS animation steps (100000 by
# default, about 14 hours of the real timer) under an X server, painting after
# each, and checks that the resident memory stays within 1 MiB and that the
# butterfly always shows one of its two pictures.
# Needs: xvfb and xauth (xvfb-run), and the bench preset built (cmake --preset bench && cmake --build --preset bench).
set -eu
cd "$(dirname "$0")/.."
program=build/bench/bench/butterfly_soak
[ -x "$program" ] || { echo "build the bench preset first" >&2; exit 2; }

# An X server of its own, on a free display.
QT_QPA_PLATFORM=xcb exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$program" "${STEPS:-100000}"

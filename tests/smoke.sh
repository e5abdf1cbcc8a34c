#!/bin/sh
# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
# Starts a program on the offscreen platform and lets it run for a few
# seconds: sh smoke.sh [EMULATOR...] PROGRAM, where EMULATOR, for a program
# built for another machine, is what runs it. These programs end only when
# the user asks, so one that is still running when the time is up has
# started without failing; one that ended by itself has failed.
set -u

QT_QPA_PLATFORM=offscreen timeout 3 "$@"
status=$?
if [ "$status" -ne 124 ]; then
    echo "$* ended by itself, with exit status $status" >&2
    exit 1
fi
echo "$* started and kept running"

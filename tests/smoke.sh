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
# Under an emulator a program has, rarely, ended at once for reasons of the
# emulator's own (Wine: one of its libraries failing to load; see
# commandline.sh): it gets a second run, and the first is reported.
if [ "$status" -ne 124 ] && [ $# -gt 1 ]; then
    echo "NOTE: $* ended by itself, with exit status $status; ran again" >&2
    QT_QPA_PLATFORM=offscreen timeout 3 "$@"
    status=$?
fi
if [ "$status" -ne 124 ]; then
    echo "$* ended by itself, with exit status $status" >&2
    exit 1
fi
echo "$* started and kept running"

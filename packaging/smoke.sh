#!/bin/sh
# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
# Starts each given program on the offscreen platform and lets it run for a
# few seconds. These programs end only when the user asks, so one that is
# still running when the time is up has started without failing; one
# that ended by itself has failed.
set -u

for program in "$@"; do
    QT_QPA_PLATFORM=offscreen timeout 3 "$program"
    status=$?
    if [ "$status" -ne 124 ]; then
        echo "$program ended by itself, with exit status $status" >&2
        exit 1
    fi
    echo "$program started and kept running"
done

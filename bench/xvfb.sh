# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
# Sourced by the benchmark scripts: starts an X server of their own for this
# shell, stopped when the shell exits, and points Qt at it.
display=:$((90 + $$ % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY="$display" QT_QPA_PLATFORM=xcb

#!/bin/sh
# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
# How long stemconv and cyclecal take to show their first frame, and how much
# memory they hold once shown, against a minimal Qt Widgets window, on one X
# server with a session bus of its own, as on a desktop. Each round starts
# the three programs in turn, the order rotated from round to round; the first
# round is a warm-up and is dropped. Prints the medians and the medians of
# the per-round ratios.
# STEMCONV and CYCLECAL may name other builds of the programs, to compare.
# Needs: xvfb and xauth (xvfb-run), dbus, and the bench preset built
# (cmake --preset bench && cmake --build --preset bench).
set -eu
cd "$(dirname "$0")/.."
rounds=${ROUNDS:-21}
build=build/bench
firstframe=$build/bench/firstframe
[ -x "$firstframe" ] || { echo "build the bench preset first" >&2; exit 2; }

# An X server of its own on a free display, and a session bus of its own.
if [ -z "${WINDOW_OPEN_SESSION:-}" ]; then
    exec env WINDOW_OPEN_SESSION=1 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
        dbus-run-session -- sh "$0" "$@"
fi

minimal=$build/bench/minimal_window
stemconv=${STEMCONV:-$build/apps/stemconv/stemconv}
cyclecal=${CYCLECAL:-$build/apps/cyclecal/cyclecal}
results=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$results" "$errors"' EXIT

round=0
while [ "$round" -le "$rounds" ]; do
    case $((round % 3)) in
    0) order="minimal stemconv cyclecal" ;;
    1) order="stemconv cyclecal minimal" ;;
    *) order="cyclecal minimal stemconv" ;;
    esac
    for name in $order; do
        case $name in
        minimal) program=$minimal ;;
        stemconv) program=$stemconv ;;
        *) program=$cyclecal ;;
        esac
        printf '%s %s ' "$round" "$name" >>"$results"
        "$firstframe" "$program" >>"$results" 2>"$errors" || {
            echo "round $round: $firstframe $program failed:" >&2
            cat "$errors" >&2
            exit 1
        }
    done
    round=$((round + 1))
done

# median NAME COLUMN: over the rounds after the first
median() {
    awk -v n="$1" -v c="$2" '$1 > 0 && $2 == n {print $c}' "$results" | sort -g |
        awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
}
# ratio NAME COLUMN: the median of the per-round ratios to the minimal window
ratio() {
    awk -v n="$1" -v c="$2" '$1 > 0 {v[$1 " " $2] = $c; r[$1] = 1}
        END {for (i in r) print v[i " " n] / v[i " minimal"]}' "$results" | sort -g |
        awk '{v[NR] = $1} END {printf "%.3f", v[int((NR + 1) / 2)]}'
}

echo "$rounds rounds (and one warm-up); first frame after the start, resident memory 0.4 s later"
for name in minimal stemconv cyclecal; do
    printf '%-9s %8s ms %8s KiB' "$name" "$(median $name 3)" "$(median $name 4)"
    if [ $name != minimal ]; then
        printf '   ratio to minimal: time %s, memory %s' "$(ratio $name 3)" "$(ratio $name 4)"
    fi
    echo
done
echo "goal: at most 1.10 for time and 1.06 for memory"

#!/bin/sh
# SPDX-License-Identifier: MIT
# Compares opening the converter window with opening a minimal Qt Widgets
# window with a few controls, side by side under one X server: time from
# launch to the first paint, and resident memory once shown. Prints the
# medians of RUNS launches each and their ratios.
# Needs: xvfb, and the bench preset built (cmake --preset bench && cmake --build --preset bench).
set -eu
cd "$(dirname "$0")/.."
runs=${RUNS:-41}
program=build/bench/bench/window_open_bench
[ -x "$program" ] || { echo "build the bench preset first" >&2; exit 2; }

. bench/xvfb.sh

results=$(mktemp)
i=0
while [ "$i" -lt "$runs" ]; do
    for window in minimal form1; do
        printf '%s ' "$window" >>"$results"
        LAUNCH_NS=$(date +%s%N) "$program" "$window" 2>/dev/null >>"$results"
    done
    i=$((i + 1))
done

median() { # window column
    grep "^$1 " "$results" | awk -v c="$2" '{print $c}' | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'
}
tm=$(median minimal 2); tf=$(median form1 2)
mm=$(median minimal 4); mf=$(median form1 4)
rm -f "$results"
echo "minimal window: $tm ms, $mm KiB"
echo "converter window: $tf ms, $mf KiB"
awk -v a="$tf" -v b="$tm" -v c="$mf" -v d="$mm" \
    'BEGIN {printf "ratio: time %.3f, memory %.3f (goal: at most 1.15 each)\n", a/b, c/d}'

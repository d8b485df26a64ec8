#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks and prints their figures: start-up (time to the first
# frame and peak memory, Ohmtrail against a bare Qt window, run alternately),
# the latency of one pick, a 5,000-line parts list pasted to its table
# shown, and the time to read a 12-megapixel photo.
#   bench.sh [RUNS]   (default 21 starts each)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --bench
runs=${1:-21}
build=${OHMTRAIL_BENCH_DIR:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DOHMTRAIL_BENCH=ON
cmake --build "$build" --parallel "$(nproc)"

echo "== machine: $(nproc) CPUs, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)"
export DBUS_SESSION_BUS_ADDRESS=disabled:

# A private X server for the start-up runs.
fifo=$(mktemp -u) && mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r -t 20 display <"$fifo"
echo "== start-up: process start to the first frame on an Xvfb screen"
DISPLAY=":$display" "$build/bench/startup_bench" "$build/bench/libfirst_frame_probe.so" "$runs" \
    "$build/app/ohmtrail" "$build/bench/bare_window" 2> >(grep -v XDG_RUNTIME_DIR >&2)

echo "== start-up work: instructions to the first frame (valgrind --tool=callgrind)"
# The probe ends each process at its first frame; callgrind counts every
# instruction up to there. These repeat to a tenth of a percent, where the
# times above drift by a tenth.
instructions() {  # instructions PROGRAM: the count, callgrind's "Collected"
    local out
    out=$(mktemp -d)
    DISPLAY=":$display" OHMTRAIL_PROBE_EXIT=1 QT_QPA_PLATFORM=xcb valgrind --tool=callgrind \
        --trace-children=yes --callgrind-out-file="$out/callgrind.%p" \
        env LD_PRELOAD="$PWD/$build/bench/libfirst_frame_probe.so" "$1" >/dev/null 2>"$out/log"
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$out/log" | tail -1
    rm -rf "$out"
}
ohmtrail_ir=$(instructions "$build/app/ohmtrail")
bare_ir=$(instructions "$build/bench/bare_window")
printf '%-16s %14s %8s\n' program instructions ratio
printf '%-16s %14s %8.3f\n' ohmtrail "$ohmtrail_ir" "$(awk -v a="$ohmtrail_ir" -v b="$bare_ir" 'BEGIN { print a / b }')"
printf '%-16s %14s %8.3f\n' bare_window "$bare_ir" 1

echo "== pick latency: one pick on a closed list, handler, readout and repaint"
QT_QPA_PLATFORM=offscreen "$build/bench/pick_bench" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2> >(grep -v -e XDG_RUNTIME_DIR -e 'does not support' >&2)

echo "== parts list: 5,000 lines pasted, to the table shown"
QT_QPA_PLATFORM=offscreen "$build/bench/partslist_bench" 5000 7 \
    2> >(grep -v -e XDG_RUNTIME_DIR -e 'does not support' >&2)
echo "== photo reading: a 12-megapixel photo, from its pixels to the ranked readings"
"$build/bench/photo_bench"

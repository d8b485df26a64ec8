#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks and prints their figures: start-up (time to the first
# frame and peak memory, Ohmtrail against a bare Qt window, run alternately)
# and the latency of one pick.   bench.sh [RUNS]   (default 21 starts each)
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

echo "== pick latency: one pick on a closed list, handler, readout and repaint"
QT_QPA_PLATFORM=offscreen "$build/bench/pick_bench" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2> >(grep -v -e XDG_RUNTIME_DIR -e 'does not support' >&2)

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The photo reader measured on a folder of labelled photos (values.csv:
# file,ohms[,tolerance %[,bands]], a 4-band ±5% part where not said): per
# photo right, wrong as sure, unsure or not found, the whole reading scored
# (value, tolerance, band count: a missing tolerance band is wrong), with the
# references alone and as a user meets it from a fresh start (each right
# reading accepted, its colours kept; each wrong one cancelled), and the
# totals of both.
#   photo_measure.sh [FOLDER] [--debug OUTDIR] [--references]
# FOLDER defaults to the development photos beside the checkout
# (../shared/photos); --debug saves each photo with the outline, the axis
# and the bands drawn; --references prints each band's balanced colour and
# the mean colour of each band colour over the right readings.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=../shared/photos
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
    folder=$1
    shift
fi
scripts/install-deps.sh --bench
build=${OHMTRAIL_BENCH_DIR:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DOHMTRAIL_BENCH=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target photo_measure >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/photo_measure" "$folder" "$@" 2> >(grep -v XDG_RUNTIME_DIR >&2)

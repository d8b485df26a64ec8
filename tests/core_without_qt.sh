#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures, builds and tests the project with the GUI off, in a build tree
# of its own: the colour-code core and its tests must need no Qt at all.
#   core_without_qt.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2
rm -rf "$build"
cmake -S "$src" -B "$build" -DOHMTRAIL_GUI=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
# Qt's package, had it been looked for, leaves its Qt6_DIR entry in the cache.
if grep -q '^Qt6_DIR:' "$build/CMakeCache.txt"; then
    echo "FAIL: the core-only configuration looked for Qt" >&2
    exit 1
fi
cmake --build "$build" --parallel "$(nproc)" >/dev/null
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" | tail -3

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The colour-code core needs no Qt at all, by both routes the README gives:
# `cmake -S colorcode` builds it on its own, and the project with
# -DOHMTRAIL_GUI=OFF builds and passes the core's tests. Each in a build tree
# of its own, two compile jobs at a time (this runs beside the rest of the
# suite).   core_without_qt.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2
rm -rf "$build"
fail() { echo "FAIL: $*" >&2; exit 1; }
# Qt's package, had it been looked for, leaves its Qt6_DIR entry in the cache.
no_qt() { ! grep -q '^Qt6_DIR:' "$1/CMakeCache.txt" || fail "$2 looked for Qt"; }

cmake -S "$src/colorcode" -B "$build/alone" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
no_qt "$build/alone" "cmake -S colorcode"
cmake --build "$build/alone" --parallel 2 >/dev/null
[ -f "$build/alone/libcolorcode.a" ] || fail "cmake -S colorcode built no libcolorcode.a"
echo "ok: cmake -S colorcode builds the core on its own"

cmake -S "$src" -B "$build/gui-off" -DOHMTRAIL_GUI=OFF -DBUILD_TESTING=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
no_qt "$build/gui-off" "-DOHMTRAIL_GUI=OFF"
cmake --build "$build/gui-off" --parallel 2 >/dev/null
"$build/gui-off/tests/colorcode_test" --gtest_brief=1 | tail -3
echo "ok: -DOHMTRAIL_GUI=OFF builds and passes the core's tests"

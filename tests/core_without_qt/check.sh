#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The colour-code core needs no Qt at all: `cmake -S colorcode` builds the
# library on its own, without looking for Qt, and a small program links
# against that library alone. The core's tests themselves run in the main
# build; they are not built or run again here. -DOHMTRAIL_GUI=OFF is only
# configured, to see that it does not look for Qt either.
#   check.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2
here=$(dirname "$0")
rm -rf "$build"
fail() { echo "FAIL: $*" >&2; exit 1; }
# Qt's package, had it been looked for, leaves its Qt6_DIR entry in the cache.
no_qt() { ! grep -q '^Qt6_DIR:' "$1/CMakeCache.txt" || fail "$2 looked for Qt"; }

cmake -S "$src/colorcode" -B "$build/alone" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
no_qt "$build/alone" "cmake -S colorcode"
cmake --build "$build/alone" --parallel "$(nproc)" >/dev/null
[ -f "$build/alone/libcolorcode.a" ] || fail "cmake -S colorcode built no libcolorcode.a"
echo "ok: cmake -S colorcode builds the core on its own"

"${CXX:-c++}" -std=c++20 -Wall -Wextra -Werror -I "$src/colorcode" "$here/uses_core.cpp" \
    "$build/alone/libcolorcode.a" -o "$build/uses_core"
line=$("$build/uses_core")
[ "$line" = "4,7 кОм ±5%" ] || fail "a program on the core alone printed \"$line\""
echo "ok: a program links against the core alone"

cmake -S "$src" -B "$build/gui-off" -DOHMTRAIL_GUI=OFF -DBUILD_TESTING=ON >/dev/null
no_qt "$build/gui-off" "-DOHMTRAIL_GUI=OFF"
echo "ok: -DOHMTRAIL_GUI=OFF does not look for Qt"

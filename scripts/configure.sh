#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures a build tree with the settings both commands share, so that
# running the program and then the tests (or the other way round) builds
# nothing twice.   configure.sh BUILD_DIR [CMAKE_ARGS...]
# Ninja, which compiles each target's files as soon as their own inputs are
# there rather than once every library it links is built.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
shift
# A tree made by another generator (a build by hand) is made anew: CMake
# cannot switch a tree's generator.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt"; then
    echo "configure.sh: $build was made by another generator; making it anew with Ninja"
    rm -rf "$build"
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Ohmtrail and runs the whole test suite,
# twice: a plain build, then one under AddressSanitizer and
# UndefinedBehaviorSanitizer. Exits non-zero on any failure.
#   OHMTRAIL_BUILD_DIR  the plain build's folder (default: build)
#   OHMTRAIL_SANITIZE=0 skips the sanitizer build
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test

run_suite() {  # run_suite BUILD_DIR [CMAKE_ARGS...]
    local build=$1
    shift
    # The plain build's settings are scripts/run.sh's, and the tests.
    scripts/configure.sh "$build" -DBUILD_TESTING=ON "$@"
    cmake --build "$build" --parallel "$(nproc)"
    ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
}

run_suite "${OHMTRAIL_BUILD_DIR:-build}"
if [ "${OHMTRAIL_SANITIZE:-1}" != 0 ]; then
    run_suite "${OHMTRAIL_BUILD_DIR:-build}-sanitize" -DOHMTRAIL_SANITIZE=ON
fi

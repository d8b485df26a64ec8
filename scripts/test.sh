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

build_tree() {  # build_tree BUILD_DIR [CMAKE_ARGS...]
    local build=$1
    shift
    # The plain build's settings are scripts/run.sh's, and the tests.
    scripts/configure.sh "$build" -DBUILD_TESTING=ON "$@"
    cmake --build "$build" --parallel "$(nproc)"
}
run_tests() { ctest --test-dir "$1" --output-on-failure --parallel "$(nproc)"; }

plain=${OHMTRAIL_BUILD_DIR:-build}
sanitize=$plain-sanitize

# The sanitizer build, the longer one, runs from the start beside the plain
# build and then beside the plain suite (whose end-to-end tests mostly wait
# on an X server), at a lower priority than either: it takes the processors
# they leave, and they keep their pace. Its output is shown once it is done.
# Both suites run whatever the first gives; either's failure fails the whole.
status=0
if [ "${OHMTRAIL_SANITIZE:-1}" != 0 ]; then
    log=$(mktemp)
    set -m  # its own process group, so that it can be ended as a whole
    (renice -n 10 "$BASHPID" >/dev/null && build_tree "$sanitize" -DOHMTRAIL_SANITIZE=ON) \
        >"$log" 2>&1 &
    sanitize_build=$!
    set +m
    trap 'kill -- -"$sanitize_build" 2>/dev/null || true; rm -f "$log"' EXIT
fi
build_tree "$plain"
run_tests "$plain" || status=1
if [ "${OHMTRAIL_SANITIZE:-1}" != 0 ]; then
    built=0
    wait "$sanitize_build" || built=$?
    trap 'rm -f "$log"' EXIT
    cat "$log"
    if [ "$built" = 0 ]; then
        run_tests "$sanitize" || status=1
    else
        echo "The sanitizer build ($sanitize) failed." >&2
        status=1
    fi
fi
exit "$status"

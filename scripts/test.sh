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

# A build takes a job for each processor, the sanitizer build (which runs
# beside the plain one) as many as have 2 GiB of the memory free at the
# start each (its largest test file takes 0.9 GiB), and neither starts a new
# job while the machine's load is above three times its processors: several
# of these commands at once slow down rather than run the machine out of
# memory, and other work beside one (a load of twice the processors) leaves
# it its full share.
free_gib=$(awk '/^MemAvailable:/ { print int($2 / 1048576) }' /proc/meminfo)
build_tree() {  # build_tree JOBS BUILD_DIR [CMAKE_ARGS...]
    local jobs=$1 build=$2
    shift 2
    [ "$jobs" -ge 1 ] || jobs=1
    # The plain build's settings are scripts/run.sh's, and the tests.
    scripts/configure.sh "$build" -DBUILD_TESTING=ON "$@"
    cmake --build "$build" --parallel "$jobs" -- -l "$(( 3 * $(nproc) ))"
}
run_tests() { ctest --test-dir "$1" --output-on-failure --parallel "$(nproc)"; }

plain=${OHMTRAIL_BUILD_DIR:-build}
sanitize=$plain-sanitize

# The sanitizer build, the longer one, runs from the start beside the plain
# build, and then beside the plain suite (whose end-to-end tests mostly wait
# on an X server) at a lower priority, so that it takes the processors the
# tests leave and they keep their pace. Its output is shown once it is done.
# Both suites run whatever the first gives; either's failure fails the whole.
status=0
if [ "${OHMTRAIL_SANITIZE:-1}" != 0 ]; then
    log=$(mktemp)
    set -m  # its own process group, so that it can be reniced and ended as a whole
    build_tree $(( free_gib / 2 < $(nproc) ? free_gib / 2 : $(nproc) )) "$sanitize" \
        -DOHMTRAIL_SANITIZE=ON >"$log" 2>&1 &
    sanitize_build=$!
    set +m
    trap 'kill -- -"$sanitize_build" 2>/dev/null || true; rm -f "$log"' EXIT
fi
build_tree "$(nproc)" "$plain"
if [ "${OHMTRAIL_SANITIZE:-1}" != 0 ]; then
    renice -n 10 -g "$sanitize_build" >/dev/null 2>&1 || true  # (it may be done already)
fi
run_tests "$plain" || status=1
if [ "${OHMTRAIL_SANITIZE:-1}" != 0 ]; then
    # Its full share again, beside whatever else the machine runs (where
    # the user may raise a priority; elsewhere it goes on as it is).
    renice -n 0 -g "$sanitize_build" >/dev/null 2>&1 || true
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

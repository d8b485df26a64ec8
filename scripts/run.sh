#!/usr/bin/env bash
# Installs what is missing, builds Ohmtrail and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${OHMTRAIL_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
# Everything the install needs, not only the program: cmake --install and
# cpack work on this build as it is.
cmake --build "$build" --parallel "$(nproc)"
exec "$build/app/ohmtrail"

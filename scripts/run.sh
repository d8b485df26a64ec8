#!/usr/bin/env bash
# Installs what is missing, builds Ohmtrail and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${OHMTRAIL_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build "$build" --parallel "$(nproc)" --target ohmtrail
exec "$build/app/ohmtrail"

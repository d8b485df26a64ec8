#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Ohmtrail and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
# A window needs a desktop to show on: say so before installing or building.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "scripts/run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set): run it in a desktop session" >&2
    exit 1
fi
scripts/install-deps.sh
build=${OHMTRAIL_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
# Everything the install needs, not only the program: cmake --install and
# cpack work on this build as it is.
cmake --build "$build" --parallel "$(nproc)"
exec "$build/app/ohmtrail"

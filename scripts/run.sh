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
# The settings of scripts/test.sh's plain build; the tests' own targets are
# left to the test command.
scripts/configure.sh "$build"
# Everything the install needs, not only the program: cmake --install works
# on this build as it is.
cmake --build "$build" --parallel "$(nproc)" --target ohmtrail ohmtrail_docs
exec "$build/app/ohmtrail"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program in a private X server with a small window manager
# and saves a screenshot of the whole screen, for looking at what is drawn.
#   scripts/screenshot.sh [BUILD_DIR] [OUTPUT.png] [-- xdotool commands...]
# Anything after "--" is run through xdotool before the shot, e.g.
#   scripts/screenshot.sh build shot.png -- key Tab key Tab
# OHMTRAIL_SCREEN sets the screen size (800x600), e.g. 1400x900 with
# QT_SCALE_FACTOR=2.
set -euo pipefail
build=${1:-build}
out=${2:-shot.png}
shift $(( $# < 2 ? $# : 2 ))
[ "${1:-}" = "--" ] && shift
binary=$build/app/ohmtrail
[ -x "$binary" ] || { echo "no $binary: build first" >&2; exit 2; }

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

exec 3< <(Xvfb -displayfd 1 -screen 0 "${OHMTRAIL_SCREEN:-800x600}x24" -nolisten tcp 2>/dev/null & echo "pid $!")
read -r _ xvfb <&3; pids+=("$xvfb")
read -r display <&3
export DISPLAY=:$display
openbox >/dev/null 2>&1 & pids+=("$!")
sleep 0.5
DBUS_SESSION_BUS_ADDRESS=disabled: "$binary" & pids+=("$!")
timeout 20 xdotool search --sync --onlyvisible --pid "$!" >/dev/null
sleep 0.5
[ $# -gt 0 ] && { xdotool "$@"; sleep 0.5; }
/usr/bin/import -window root "$out"
echo "$out"

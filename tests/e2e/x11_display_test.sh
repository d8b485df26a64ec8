#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# x11.sh's start_display takes a display only where the X server that
# answers there is its own: with another server already on the number it
# draws, and its own server slow to give up on it (here: never), the probe
# reaches the other server, and the number must still be passed over.
#   x11_display_test.sh [OHMTRAIL_BINARY]
set -euo pipefail
source "$(dirname "$0")/x11.sh"

# The other server, on a number of its own.
other=$(_display_number)
command Xvfb ":$other" -screen 0 640x480x24 -nolisten tcp -noreset 2>/dev/null &
other_pid=$!
_track "$other_pid"
for _ in $(seq "$POLLS"); do
    xdpyinfo -display ":$other" >/dev/null 2>&1 && break
    sleep 0.05
done
xdpyinfo -display ":$other" >/dev/null 2>&1 || fail "the other X server did not start"

# start_display draws the other's number first, and its own server there
# neither serves nor ends.
drawn=$(mktemp)
_files+=("$drawn")
_display_number() {
    if [ -s "$drawn" ]; then echo $((1000 + (RANDOM * 32768 + RANDOM) % 30000)); else
        echo x >"$drawn"
        echo "$other"
    fi
}
Xvfb() {
    if [ "$1" = ":$other" ]; then exec sleep 60; fi
    exec Xvfb "$@"
}
start_display 800x600 bare
[ "$DISPLAY" != ":$other" ] || fail "start_display took :$other, which another X server holds"
[ "$(xdpyinfo | awk '/dimensions:/ { print $2 }')" = 800x600 ] ||
    fail "the server on $DISPLAY is not the one started (800x600)"
echo "ok: start_display passed over :$other and took $DISPLAY, its own"

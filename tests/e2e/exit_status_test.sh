#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under a real X server and window manager: the ways out and
# their exit statuses.   exit_status_test.sh OHMTRAIL_BINARY
set -euo pipefail
source "$(dirname "$0")/x11.sh"
binary=$1
start_display

check() {  # check NAME EXPECTED: the app's exit status
    wait_exit "$APP_PID"
    [ "$EXIT_STATUS" = "$2" ] || fail "$1: exit status $EXIT_STATUS, expected $2"
    echo "ok: $1 -> $EXIT_STATUS"
}

start_app "$binary"
close_box "$APP_WINDOW"
check "close box" 0

start_app "$binary"
xdotool key --clearmodifiers alt+F4
check "close-window key" 0

start_app "$binary"
click exit
check "Exit clicked" 1

start_app "$binary"
xdotool key --delay 50 Tab Tab Tab Tab Tab Tab Return
check "Tab to Exit, Enter" 1


# A fixed frame: the window manager offers neither maximizing nor resizing,
# and a double click on the title bar changes nothing. Openbox handles its
# input in order, so once the move that follows the double click is seen,
# the double click has been handled too.
start_app "$binary"
expect_fixed_size "$APP_WINDOW" 536x301
read -r ox oy < <(window_origin "$APP_WINDOW")
move_pointer $((ox + 200)) $((oy - 10))
xdotool click --repeat 2 1
xdotool mousedown 1
move_pointer $((ox + 230)) $((oy + 10))
move_pointer $((ox + 240)) $((oy + 20))
xdotool mouseup 1
wait_for_origin "$APP_WINDOW" "$((ox + 40)) $((oy + 30))"
size=$(window_size "$APP_WINDOW")
[ "$size" = 536x301 ] || fail "the window was resized to $size"
echo "ok: not maximizable, still $size"

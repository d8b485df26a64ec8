#!/usr/bin/env bash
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
click_client "$APP_WINDOW" 489 264   # the middle of "Exit"
check "Exit clicked" 1

start_app "$binary"
xdotool key --delay 50 Tab Tab Tab Tab Tab Tab Return
check "Tab to Exit, Enter" 1


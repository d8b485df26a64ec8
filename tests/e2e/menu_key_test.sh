#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under Xvfb and openbox: the Menu key and Shift+F10 each ask
# for the context menu once (the X11 platform sends the Menu key both as a
# key and as a context-menu event), counted by the popup_log preload.
#   menu_key_test.sh OHMTRAIL_BINARY POPUP_LOG_LIBRARY
set -euo pipefail
source "$(dirname "$0")/x11.sh"
start_display
start_app_with_popup_log "$1" "$2"

expect_popups() {  # expect_popups WHAT COUNT
    local seen
    seen=$(grep -c '^popup$' "$POPUP_LOG" || true)
    [ "$seen" = "$2" ] || fail "$1: the menu was asked for $((seen - ${3:-0})) times"
    echo "ok: $1 asks for the menu once"
}
# Each key on the band-count choice and then on a list: the menu opens, Esc
# closes it, and by then every event the key made has been handled.
count=0
for focus in choice list; do
    [ "$focus" = list ] && xdotool key Tab
    for key in Menu shift+F10; do
        xdotool key "$key"
        wait_for_popup >/dev/null || fail "no context menu by $key on the $focus"
        xdotool key Escape
        wait_for_no_popup
        count=$((count + 1))
        expect_popups "$key on the $focus" "$count" "$((count - 1))"
    done
done
kill -0 "$APP_PID" || fail "the program ended"

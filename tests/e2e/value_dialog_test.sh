#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under Xvfb and openbox: "Цвета по номиналу…" opened from the
# context menu with the mouse and with its shortcut, a value typed, and the
# bands it set read off the screen.   value_dialog_test.sh OHMTRAIL_BINARY
set -euo pipefail
source "$(dirname "$0")/x11.sh"
start_display
start_app "$1"

VALUE_TITLE='Цвета по номиналу'
wait_for_value_dialog() { wait_for_dialog "$VALUE_TITLE" "$1"; VALUE=$DIALOG; }
wait_for_value_dialog_closed() { wait_for_dialog_closed "$VALUE_TITLE" "$1"; }

# From the context menu, by the mouse: its second entry.
read -r ox oy < <(window_origin "$APP_WINDOW")
move_pointer $((ox + 60)) $((oy + 260))
xdotool click 3
menu=$(wait_for_popup) || fail "no context menu"
read -r mx my _ mh < <(window_geometry "$menu")
click_at $((mx + 30)) $((my + mh * 3 / 4))
wait_for_value_dialog "the context menu"
xprop -id "$VALUE" WM_TRANSIENT_FOR | grep -q 'window id' || fail "not transient for the main window"
expect_fixed_size "$VALUE" "$(window_size "$VALUE")"
xdotool type --delay 30 '4k75 1%'
xdotool key Return
wait_for_value_dialog_closed "Enter"
# Five bands now: yellow, violet, green, brown, and a brown ±1% band.
expect_pixel "band 1 yellow" 94 170 "#ffff00"
expect_pixel "band 2 violet" 108 170 "#800080"
expect_pixel "band 3 green" 120 170 "#008000"
expect_pixel "band 4 brown" 132 170 "#800000"
expect_pixel "band 5 brown" 144 170 "#800000"

# By its shortcut; two digits stay in the five bands shown, the third black.
wait_for_focus "$APP_WINDOW"
xdotool key ctrl+l
wait_for_value_dialog "Ctrl+L"
xdotool type --delay 30 '2.2k'
xdotool key Return
wait_for_value_dialog_closed "Enter"
expect_pixel "band 1 red" 94 170 "#ff0000"
expect_pixel "band 2 red" 108 170 "#ff0000"
expect_pixel "band 3 black" 120 170 "#000000"
expect_pixel "band 4 brown" 132 170 "#800000"
expect_pixel "band 5 unchanged" 144 170 "#800000"

# Esc changes nothing; an unreadable text can't be taken with Enter.
wait_for_focus "$APP_WINDOW"
xdotool key ctrl+l
wait_for_value_dialog "Ctrl+L"
xdotool type --delay 30 '12345'
xdotool key Return Escape
wait_for_value_dialog_closed "Esc"
expect_pixel "band 1 still red" 94 170 "#ff0000"
expect_pixel "band 3 still black" 120 170 "#000000"
kill -0 "$APP_PID" || fail "the program ended"
echo "ok: Esc and an invalid entry left the bands as they were"

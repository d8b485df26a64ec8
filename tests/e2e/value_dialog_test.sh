#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under Xvfb and openbox: "Цвета по номиналу…" opened from the
# context menu with the mouse and with its shortcut, a value typed, and the
# bands it set read off the screen; the field starting from the reading
# shown, a pasted line break, a tolerance letter, the tolerance kept across a
# band-count change, and the field's own context menu in Russian; an SMD
# code by "Цвета по SMD-коду…" (Ctrl+D), the shop forms, and a value stepped
# through its series by Up.
#   value_dialog_test.sh OHMTRAIL_BINARY POPUP_LOG_LIBRARY
set -euo pipefail
source "$(dirname "$0")/x11.sh"
start_display
start_app_with_popup_log "$1" "$2"

wait_for_value_dialog() { wait_for_dialog "$VALUE_TITLE" "$1"; VALUE=$DIALOG; }
wait_for_value_dialog_closed() { wait_for_dialog_closed "$VALUE_TITLE" "$1"; }
# open_value_dialog: by Ctrl+L, once the main window has the focus back.
open_value_dialog() {
    wait_for_focus "$APP_WINDOW"
    xdotool key ctrl+l
    wait_for_value_dialog "Ctrl+L"
}
# enter_value TEXT: typed into the dialog just opened, and taken with Enter.
enter_value() {
    xdotool type --delay 30 "$1"
    xdotool key Return
    wait_for_value_dialog_closed "Enter on $1"
}

# From a fresh start: no tolerance typed, none shown, and the band count
# changing back: the tolerance readout stays empty (1R23 leaves five bands
# without one; R47 in four bands must not read the old silver multiplier as
# ±10%).
for value in 1R23 R47; do
    open_value_dialog
    enter_value "$value"
done
wait_for_focus "$APP_WINDOW"
expect_band 3 "#c0c0c0" "silver"
readout_shown value || fail "no value readout after R47"
! readout_shown tolerance ||
    fail "the tolerance readout shows a tolerance after R47"
echo "ok: no tolerance after 1R23 and R47"

# From the context menu, by the mouse.
read -r ox oy < <(window_origin "$APP_WINDOW")
move_pointer $((ox + 60)) $((oy + 260))
xdotool click 3
menu=$(wait_for_popup) || fail "no context menu"
click_menu_entry "$menu" "Цвета по номиналу…"
wait_for_value_dialog "the context menu"
xprop -id "$VALUE" WM_TRANSIENT_FOR | grep -q 'window id' || fail "not transient for the main window"
expect_fixed_size "$VALUE" "$(window_size "$VALUE")"
enter_value '4k75 1%'
# Five bands now: yellow, violet, green, brown, and a brown ±1% band.
expect_band 1 "#ffff00" "yellow"
expect_band 2 "#800080" "violet"
expect_band 3 "#008000" "green"
expect_band 4 "#800000" "brown"
expect_band 5 "#800000" "brown"

# By its shortcut; two digits stay in the five bands shown, the third black.
open_value_dialog
enter_value '2.2k'
expect_band 1 "#ff0000" "red"
expect_band 2 "#ff0000" "red"
expect_band 3 "#000000" "black"
expect_band 4 "#800000" "brown"
expect_band 5 "#800000" "unchanged"

# Esc changes nothing; an unreadable text can't be taken with Enter.
open_value_dialog
xdotool type --delay 30 '12345'
xdotool key Return Escape
wait_for_value_dialog_closed "Esc"
expect_band 1 "#ff0000" "still red"
expect_band 3 "#000000" "still black"
kill -0 "$APP_PID" || fail "the program ended"
echo "ok: Esc and an invalid entry left the bands as they were"

# The field starts with the reading shown, all selected: Enter keeps it
# (Ok would be greyed out on an empty field), typing replaces it.
open_value_dialog
xdotool key Return
wait_for_value_dialog_closed "Enter on the reading shown"
expect_band 1 "#ff0000" "still red"
expect_band 5 "#800000" "still brown"

# A tolerance letter: 4K7J is 4,7 кОм ±5%, in the five bands shown.
open_value_dialog
enter_value '4K7J'
expect_band 1 "#ffff00" "yellow"
expect_band 3 "#000000" "black"
expect_band 4 "#800000" "brown"
expect_band 5 "#eaf000" "gold"

# A value copied from an editor with its line break, pasted into the field
# over the selected reading.
set_clipboard $'10k\r\n'
open_value_dialog
xdotool key ctrl+v
xdotool key Return
wait_for_value_dialog_closed "Enter after pasting a line"
expect_band 1 "#800000" "brown"
expect_band 2 "#000000" "black"
expect_band 4 "#ff0000" "red"
expect_band 5 "#eaf000" "gold, the tolerance kept"

# The field's own context menu is Qt's, in Russian.
open_value_dialog
read -r vx vy _ < <(window_origin "$VALUE")
move_pointer $((vx + 100)) $((vy + 40))
xdotool click 3
wait_for_popup >/dev/null || fail "no context menu in the field"
xdotool key Escape
wait_for_no_popup
menu=$(grep '^shown:' "$POPUP_LOG" | tail -1)
grep -q 'Вставить' <<<"$menu" || fail "the field's menu is not Russian: $menu"
! grep -qi 'paste\|undo\|select all' <<<"$menu" || fail "English in the field's menu: $menu"
echo "ok: the field's menu: $menu"
xdotool key Escape
wait_for_value_dialog_closed "Esc"

# The code on a chip resistor, by Ctrl+D: the box comes checked. 01C is
# 10,0 кОм ±1%, in the five bands shown.
wait_for_focus "$APP_WINDOW"
xdotool key ctrl+d
wait_for_value_dialog "Ctrl+D"
enter_value '01C'
expect_band 1 "#800000" "brown"
expect_band 2 "#000000" "black"
expect_band 3 "#000000" "black"
expect_band 4 "#ff0000" "red"
expect_band 5 "#800000" "brown, ±1%"
echo "ok: 01C with the box checked"

# Ctrl+L keeps the box as it was left: Alt+S unchecks it for a value (and
# takes the focus to it: Shift+Tab goes back to the field, all selected).
open_value_dialog
xdotool key alt+s
sleep 0.3
xdotool key shift+Tab
enter_value '4.7R'
expect_band 1 "#ffff00" "yellow"
expect_band 2 "#800080" "violet"
expect_band 3 "#000000" "black"
expect_band 4 "#c0c0c0" "silver"
expect_band 5 "#800000" "brown, kept"
echo "ok: 4.7R"

open_value_dialog
enter_value '100K 1% 0.25W'
expect_band 1 "#800000" "brown"
expect_band 2 "#000000" "black"
expect_band 3 "#000000" "black"
expect_band 4 "#ff8000" "orange"
expect_band 5 "#800000" "brown, ±1%"
echo "ok: 100K 1% 0.25W"

# 4.6k stepped up by a key: with ±1% kept, E96's next, 4,64 кОм; Ok.
open_value_dialog
xdotool type --delay 30 '4.6k'
xdotool key Up
read -r ox oy < <(window_origin "$VALUE")
read -r _ _ vw vh < <(window_geometry "$VALUE")
click_at $((ox + vw * 308 / 480 + 30)) $((oy + vh * 170 / 207 + 12))
wait_for_value_dialog_closed "Ok after Up"
expect_band 1 "#ffff00" "yellow"
expect_band 2 "#0000ff" "blue"
expect_band 3 "#ffff00" "yellow"
expect_band 4 "#800000" "brown"
expect_band 5 "#800000" "brown, ±1%"
echo "ok: 4.6k, Up, Ok: 4,64 кОм"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under Xvfb and openbox: "Список номиналов…" opened from the
# context menu, a parts list pasted into it, the table copied (Ctrl+C) and
# read off the clipboard, rows put in the main window by Enter and read off
# its drawing beside the list; then "Новый резистор" (Ctrl+N) blanks the
# bands, and Ctrl+Shift+V opens the list again as it was left.
#   partslist_test.sh OHMTRAIL_BINARY POPUP_LOG_LIBRARY
set -euo pipefail
source "$(dirname "$0")/x11.sh"
# Room beside the main window for the list.
start_display 1600x900
start_app_with_popup_log "$1" "$2"
LIST_TITLE='Список номиналов'
# wait_for_band N COLOUR WHAT: band N turns COLOUR (a key's effect comes a
# moment after the key).
wait_for_band() {
    local x y
    read -r x y < <(place "band$1")
    for _ in $(seq "$POLLS"); do
        [ "$(pixel_client "$APP_WINDOW" "$x" "$y")" = "$2" ] && break
        sleep 0.05
    done
    expect_band "$1" "$2" "$3"
}

read -r ox oy < <(window_origin "$APP_WINDOW")
move_pointer $((ox + 60)) $((oy + 260))
xdotool click 3
menu=$(wait_for_popup) || fail "no context menu"
click_menu_entry "$menu" "Список номиналов…"
wait_for_dialog "$LIST_TITLE" "the context menu"
LIST=$DIALOG
allowed_actions "$LIST" | grep -q '^_NET_WM_ACTION_RESIZE$' || fail "the list can't be resized"
allowed_actions "$LIST" | grep -q '^_NET_WM_ACTION_MAXIMIZE_HORZ$' || fail "the list can't be maximized"
read -r lx _ < <(window_origin "$LIST")
read -r bx _ bw _ < <(place_rect band5)
[ "$lx" -gt $((ox + bx + bw)) ] || fail "the list covers the drawing (at x $lx)"
echo "ok: the list opens beside the drawing, resizable"

# A parts list, pasted into the field (which has the focus).
set_clipboard $'R1, R7  10k\nR2\t4k7 5%\n12345\nR12 10 кОм'
xdotool key ctrl+v
# To the table (past the order's list), and the whole table copied, once
# it has been read.
xdotool key Tab Tab
header=$'Строка\tНоминал\tДопуск\tПолосы\tРяд\tКоличество\tПричина'
first=$'R1, R7  10k\t10 кОм\t\tКоричневый Черный Оранжевый\tE6\tR1, R7, R12 — 3 шт.\t'
copied=""
for _ in $(seq "$POLLS"); do
    xdotool key ctrl+c
    copied=$(clipboard)
    [ "$(sed -n 2p <<<"$copied")" = "$first" ] && break
    sleep 0.05
done
[ "$(head -1 <<<"$copied")" = "$header" ] || fail "the copy's first line: $(head -1 <<<"$copied")"
[ "$(sed -n 2p <<<"$copied")" = "$first" ] || fail "the copy's second line: $(sed -n 2p <<<"$copied")"
[ "$(wc -l <<<"$copied")" = 4 ] || fail "the copy has $(wc -l <<<"$copied") lines: $copied"
grep -q $'^12345\t\t\t\t\t\t.' <<<"$copied" || fail "no cause for 12345 in: $copied"
echo "ok: the table copied, a row a value and its cause for a line not read"

# The first row by Enter: 10 кОм in brown, black, orange.
xdotool key Down Return
wait_for_band 3 "#ff8000" "orange"
expect_band 1 "#800000" "brown"
expect_band 2 "#000000" "black"
# The next by Enter: 4,7 кОм ±5%.
xdotool key Down Return
wait_for_band 4 "#eaf000" "gold"
expect_band 1 "#ffff00" "yellow"
expect_band 2 "#800080" "violet"
expect_band 3 "#ff0000" "red"
[ -n "$(dialog_window "$LIST_TITLE")" ] || fail "Enter closed the list"

# Esc closes the list; Ctrl+N in the main window: every band blank again,
# no tolerance shown.
xdotool key Escape
wait_for_dialog_closed "$LIST_TITLE" "Esc"
wait_for_focus "$APP_WINDOW"
readout_shown tolerance || fail "no tolerance shown before Ctrl+N"
xdotool key ctrl+n
wait_for_band 4 "#ffffff" "blank after Ctrl+N"
for band in 1 2 3; do expect_band "$band" "#ffffff" "blank after Ctrl+N"; done
for _ in $(seq "$POLLS"); do readout_shown tolerance || break; sleep 0.05; done
! readout_shown tolerance || fail "the tolerance stays after Ctrl+N"
echo "ok: Ctrl+N, a fresh start"

# Ctrl+Shift+V: the list again, its text as it was left.
xdotool key ctrl+shift+v
wait_for_dialog "$LIST_TITLE" "Ctrl+Shift+V"
xdotool key Tab Tab
set_clipboard before
for _ in $(seq "$POLLS"); do
    xdotool key ctrl+c
    [ "$(sed -n 2p <<<"$(clipboard)")" = "$first" ] && break
    sleep 0.05
done
[ "$(sed -n 2p <<<"$(clipboard)")" = "$first" ] || fail "the list came back as: $(clipboard)"
echo "ok: Ctrl+Shift+V opens the list as it was left"
kill -0 "$APP_PID" || fail "the program ended"

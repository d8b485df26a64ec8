#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under Xvfb and openbox: once a dialog closes, the main
# window takes the keyboard again at once, even after a click on it while it
# was blocked and keys typed through a remapped keymap (as on-screen
# keyboards and auto-typers send them), so that its shortcuts work without
# a click.   dialog_focus_test.sh OHMTRAIL_BINARY
set -euo pipefail
source "$(dirname "$0")/x11.sh"
start_display
start_app "$1"
pick 1 Желтый
pick 2 Фиолетовый
pick 3 Красный
pick 4 Золотистый

for round in 1 2 3; do
    # Ctrl+L, then at once keys of letters the layout lacks (xdotool remaps
    # a keycode for each) around a click on the main window, blocked by then.
    xdotool key ctrl+l key Cyrillic_ka mousemove --window "$APP_WINDOW" 347 25 click 1 \
        key Cyrillic_em
    wait_for_dialog "$VALUE_TITLE" "Ctrl+L"
    xdotool key Escape
    wait_for_dialog_closed "$VALUE_TITLE" "Esc"
    wait_for_focus "$APP_WINDOW"
    set_clipboard before
    xdotool key ctrl+c
    expect_clipboard "round $round: Ctrl+C after the dialog" "4,7 кОм ±5%"
    xdotool key ctrl+l
    wait_for_dialog "$VALUE_TITLE" "round $round: Ctrl+L after the dialog"
    xdotool key Escape
    wait_for_dialog_closed "$VALUE_TITLE" "Esc"
done
# About likewise, opened by Enter and closed by its Ok.
xdotool key Return key Cyrillic_ka mousemove --window "$APP_WINDOW" 347 25 click 1 \
    key Cyrillic_em
wait_for_dialog About "Enter"
xdotool key Return
expect_closed "Ok"
wait_for_focus "$APP_WINDOW"
set_clipboard before
xdotool key ctrl+c
expect_clipboard "Ctrl+C after About" "4,7 кОм ±5%"
echo "ok: the main window's shortcuts work at once after a dialog"

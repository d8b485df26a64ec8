#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under Xvfb and openbox with a Russian-only keyboard layout
# (setxkbmap -layout ru): Ctrl and the keys of C, L and V (С, Д, М there)
# copy, open the value dialog and paste, and change no list.
#   cyrillic_layout_test.sh OHMTRAIL_BINARY
set -euo pipefail
source "$(dirname "$0")/x11.sh"
start_display
setxkbmap -layout ru || fail "setxkbmap"
start_app "$1"

pick_entry "$APP_WINDOW" 448 30 1 9    # ComboBox1: Красный
pick_entry "$APP_WINDOW" 448 58 2 10   # ComboBox2: Красный
pick_entry "$APP_WINDOW" 448 86 3 12   # ComboBox3: Коричневый; the focus stays there

printf 'before' | xclip -selection clipboard
xdotool key ctrl+Cyrillic_es
expect_clipboard "Ctrl+С" "220 Ом"
expect_pixel "band 3 still brown" 120 170 "#800000"

VALUE_TITLE='Цвета по номиналу'
xdotool key ctrl+Cyrillic_de
wait_for_dialog "$VALUE_TITLE" "Ctrl+Д"
xdotool key Escape
wait_for_dialog_closed "$VALUE_TITLE" "Esc"
wait_for_focus "$APP_WINDOW"

# Ctrl+М takes the clipboard's value; Enter in the dialog sets it.
printf '4k7' | xclip -selection clipboard
xdotool key ctrl+Cyrillic_em
wait_for_dialog "$VALUE_TITLE" "Ctrl+М"
xdotool key Return
wait_for_dialog_closed "$VALUE_TITLE" "Enter"
expect_pixel "band 1 yellow, from the clipboard" 94 170 "#ffff00"
expect_pixel "band 3 red" 120 170 "#ff0000"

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

pick 1 Красный
pick 2 Красный
pick 3 Коричневый   # the focus stays there

set_clipboard before
xdotool key ctrl+Cyrillic_es
expect_clipboard "Ctrl+С" "220 Ом"
expect_band 3 "#800000" "still brown"

xdotool key ctrl+Cyrillic_de
wait_for_dialog "$VALUE_TITLE" "Ctrl+Д"
xdotool key Escape
wait_for_dialog_closed "$VALUE_TITLE" "Esc"
wait_for_focus "$APP_WINDOW"

# Ctrl+М takes the clipboard's value; Enter in the dialog sets it.
set_clipboard 4k7
xdotool key ctrl+Cyrillic_em
wait_for_dialog "$VALUE_TITLE" "Ctrl+М"
xdotool key Return
wait_for_dialog_closed "$VALUE_TITLE" "Enter"
expect_band 1 "#ffff00" "yellow, from the clipboard"
expect_band 3 "#ff0000" "red"

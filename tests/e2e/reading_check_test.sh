#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under Xvfb and openbox: the reading check's tooltip, Ctrl+C
# and the context menu, by mouse and by the Menu key, read back off the
# clipboard while the program runs.   reading_check_test.sh OHMTRAIL_BINARY
set -euo pipefail
source "$(dirname "$0")/x11.sh"
start_display
start_app "$1"

# Nothing to copy before the value bands are picked: the menu's entry is
# greyed out, and Ctrl+C leaves the clipboard as it was.
set_clipboard before
xdotool key ctrl+c
click_client "$APP_WINDOW" 60 260 >/dev/null
xdotool click 3
menu=$(wait_for_popup) || fail "no context menu by the right mouse button"
xdotool key Escape
wait_for_no_popup
expect_clipboard "Ctrl+C before any pick" "before"

pick 1 Желтый
pick 2 Фиолетовый
pick 3 Красный
pick 4 Золотистый

# The tooltip, on hovering over the value readout.
read -r ox oy < <(window_origin "$APP_WINDOW")
move_pointer $((ox + 290)) $((oy + 185))
tip=$(wait_for_popup) || fail "no tooltip over the readout"
echo "ok: a tooltip over the readout ($(window_size "$tip"))"
move_pointer $((ox + 60)) $((oy + 260))
wait_for_no_popup

# Ctrl+C with the focus on a list (the last pick left it there).
xdotool key ctrl+c
expect_clipboard "Ctrl+C" "4,7 кОм ±5%"

# The menu by the Menu key, under the focused list; Enter takes its one entry.
set_clipboard before
xdotool key Menu
menu=$(wait_for_popup) || fail "no context menu by the Menu key"
xdotool key Down Return
wait_for_no_popup
expect_clipboard "the Menu key's menu" "4,7 кОм ±5%"

# The menu by the right mouse button over a list; a click on its entry.
set_clipboard before
move_pointer $((ox + 448)) $((oy + 58))
xdotool click 3
menu=$(wait_for_popup) || fail "no context menu over a list"
read -r mx my _ < <(window_geometry "$menu")
click_at $((mx + 30)) $((my + 12))
wait_for_no_popup
expect_clipboard "the mouse's menu" "4,7 кОм ±5%"

# Shift+F10 too, from the band-count choice; Esc closes it and copies nothing.
set_clipboard before
choose_bands 4   # already chosen
xdotool key shift+F10
wait_for_popup >/dev/null || fail "no context menu by Shift+F10"
xdotool key Escape
wait_for_no_popup
expect_clipboard "Esc in the menu" "before"
kill -0 "$APP_PID" || fail "the program ended"
echo "ok: the window is still up"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under Xvfb and openbox, reading a resistor the quick way: a
# list opened by a click on its band and a pick there; the bands read from
# the other end from the context menu; the check shown from the menu by keys,
# and copied whole with Ctrl+Shift+C.   bag_test.sh OHMTRAIL_BINARY
set -euo pipefail
source "$(dirname "$0")/x11.sh"
start_display
start_app "$1"

# 249 Ом ±1% (red, yellow, white, black, brown), the second band by a click
# on it in the drawing.
choose_bands 5
pick 1 Красный
pick_by_band 2 Желтый
expect_band 2 "#ffff00" "yellow, picked from the drawing"
pick 3 Белый
pick 4 Черный
pick 5 Коричневый
set_clipboard before
xdotool key ctrl+c
expect_clipboard "Ctrl+C" "249 Ом ±1%"

# The menu by the Menu key: Копировать номинал, Цвета по номиналу…,
# Цвета по SMD-коду…, Прочесть с другого конца, Проверка номинала.
xdotool key Menu
wait_for_popup >/dev/null || fail "no context menu by the Menu key"
xdotool key Down Down Down Down Return
wait_for_no_popup
expect_band 1 "#800000" "brown, read from the other end"
expect_band 5 "#ff0000" "red, read from the other end"
xdotool key ctrl+c
expect_clipboard "the other end" "1,09 МОм ±2%"

# The check by keys: shown until Esc.
xdotool key Menu
wait_for_popup >/dev/null || fail "no context menu by the Menu key"
xdotool key Down Down Down Down Down Return
note=""
for _ in $(seq "$POLLS"); do
    note=$(popup_window)
    [ -n "$note" ] && break
    sleep 0.05
done
[ -n "$note" ] || fail "the check did not show"
read -r nx ny _ < <(window_geometry "$note")
read -r ox oy < <(window_origin "$APP_WINDOW")
read -r tx ty _ th < <(place_rect tolerance)
[ "$ny" -ge $((oy + ty + th)) ] || fail "the check shows at $nx,$ny, over the tolerance readout"
echo "ok: the check shows below the readout, at $nx,$ny"
xdotool key Escape
wait_for_no_popup

# Ctrl+Shift+C: every line of the check.
xdotool key ctrl+shift+c
for _ in $(seq "$POLLS"); do
    grep -q '^С другого конца: 249 Ом ±1% (ряд E48)$' <<<"$(clipboard)" && break
    sleep 0.05
done
copied=$(clipboard)
[ "$(head -1 <<<"$copied")" = "1,09 МОм ±2%" ] || fail "Ctrl+Shift+C copied \"$copied\""
grep -q '^С другого конца: 249 Ом ±1% (ряд E48)$' <<<"$copied" ||
    fail "Ctrl+Shift+C: no other end in \"$copied\""
echo "ok: Ctrl+Shift+C copies the whole check ($(wc -l <<<"$copied") lines)"

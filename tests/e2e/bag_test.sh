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

# show_long_check: 1,7 кОм ±5% (in no series: the check's lines are long)
# picked, its check shown from the menu; sets NOTE to its window, and NX NY
# NW NH to its place, which must lie wholly on the screen.
show_long_check() {
    choose_bands 4
    pick 1 Коричневый
    pick 2 Фиолетовый
    pick 3 Красный
    pick 4 Золотистый
    xdotool key Menu
    wait_for_popup >/dev/null || fail "no context menu by the Menu key"
    # (Up from the top: the last entry, "Новый резистор", then "Список
    # номиналов…", "Прочесть по фото…" and "Проверка номинала".)
    xdotool key Up Up Up Up Return
    NOTE=""
    for _ in $(seq "$POLLS"); do
        NOTE=$(popup_window)
        [ -n "$NOTE" ] && break
        sleep 0.05
    done
    [ -n "$NOTE" ] || fail "the long check did not show"
    read -r NX NY NW NH < <(window_geometry "$NOTE")
    local sw sh
    read -r sw sh < <(xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2 }')
    [ "$NX" -ge 0 ] && [ "$NY" -ge 0 ] && [ $((NX + NW)) -le "$sw" ] && [ $((NY + NH)) -le "$sh" ] ||
        fail "the long check, $NW x $NH at $NX,$NY, runs off the $sw x $sh screen"
    echo "ok: the long check lies on the $sw x $sh screen, $NW x $NH at $NX,$NY"
}

# The window centred on 1024x768: the note lies over "About", which a click
# still presses (hiding the note too).
show_long_check
read -r ax ay < <(place about)
read -r ox oy < <(window_origin "$APP_WINDOW")
[ $((ox + ax)) -ge "$NX" ] && [ $((ox + ax)) -lt $((NX + NW)) ] &&
    [ $((oy + ay)) -ge "$NY" ] && [ $((oy + ay)) -lt $((NY + NH)) ] ||
    fail "the long check does not lie over \"About\" here: the click below tests nothing"
click about
wait_for_dialog About "a click on \"About\" under the check"
wait_for_no_popup
xdotool key Return
expect_closed "Enter"
unwrapped=$NH

# At scale 2 on a screen narrower than the note would be: its lines wrap,
# so it is taller than twice the unwrapped note, and whole on the screen.
start_display 1090x800
UI_SCALE=2 QT_SCALE_FACTOR=2 start_app "$1"
UI_SCALE=2 show_long_check
[ "$NH" -gt $((2 * unwrapped)) ] ||
    fail "at scale 2 the long check is $NW x $NH, not wrapped (unwrapped at scale 1: $unwrapped high)"
echo "ok: at scale 2 the long check wraps, $NW x $NH"

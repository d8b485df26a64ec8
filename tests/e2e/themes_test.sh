#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under Xvfb and openbox with each platform theme Debian
# offers for Qt 6 (none, GNOME's GTK 3 light and dark, the desktop portal's):
# the keyboard model (Enter on the choice or a closed list opens About, Esc
# does nothing, Enter on a focused button presses it), the readout and the
# drawing readable on screen (as designed on a light palette; 4,5:1 and 3:1
# on a dark one), and Ctrl+C.   themes_test.sh OHMTRAIL_BINARY THEME
set -euo pipefail
source "$(dirname "$0")/x11.sh"
case $2 in
none) ;;
gtk3) export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita ;;
gtk3-dark) export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark ;;
xdgdesktopportal) export QT_QPA_PLATFORMTHEME=xdgdesktopportal ;;
*) fail "no theme $2" ;;
esac
start_display
start_app "$1"

enter_opens_about() {  # enter_opens_about WHERE
    xdotool key Return
    wait_for_dialog About "Enter on $1"
    [ -z "$(popup_window)" ] || fail "Enter on $1 opened a drop-down"
    xdotool key Return
    expect_closed "Enter in About"
    wait_for_focus "$APP_WINDOW"
}
# Enter on each choice and on each closed list, all five shown.
enter_opens_about "\"Четыре\""   # the focus at start
xdotool key Down                  # "Пять", checked: five bands
enter_opens_about "\"Пять\""
for list in 1 2 3 4 5; do
    xdotool key Tab
    enter_opens_about "the closed list $list"
done
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Up   # back on "Четыре"
xdotool key Tab                   # ComboBox1, closed
# Esc does nothing: the window is still up and takes Enter afterwards.
xdotool key Escape
enter_opens_about "a closed list after Esc"
kill -0 "$APP_PID" || fail "Esc ended the program"

pick 1 Желтый
pick 2 Фиолетовый
pick 3 Красный
pick 4 Золотистый

background=$(pixel_client "$APP_WINDOW" 250 100)   # the window, left of the readout
read -r readout colour < <(pixels_client "$APP_WINDOW" 272 168 110 36 |
    python3 "$(dirname "$0")/contrast.py" "$background")
read -r leader _ < <(pixels_client "$APP_WINDOW" 93 214 1 20 |
    python3 "$(dirname "$0")/contrast.py" "$background")
echo "window $background: readout $colour at $readout:1, leader line $leader:1"
if [ "$2" = gtk3-dark ]; then
    awk -v r="$readout" -v l="$leader" 'BEGIN { exit !(r >= 4.5 && l >= 3) }' ||
        fail "on the dark theme the readout has $readout:1 (4,5 needed), the leader line $leader:1 (3 needed)"
else  # a light palette: as designed
    [ "$colour" = "#0000ff" ] || fail "the readout is $colour, not the design's blue"
    expect_pixel "leader line" 93 220 "#000000"
fi
expect_band 1 "#ffff00" "yellow"

set_clipboard before
xdotool key ctrl+c
expect_clipboard "Ctrl+C" "4,7 кОм ±5%"

# Enter on a focused button presses it: on "Exit", the program ends with 1.
xdotool key Tab Tab   # from ComboBox4, the last pick: About, Exit
xdotool key Return
wait_exit "$APP_PID"
[ "$EXIT_STATUS" = 1 ] || fail "Enter on Exit gave $EXIT_STATUS"
echo "ok: $2: the keyboard model, the colours on screen, Ctrl+C"

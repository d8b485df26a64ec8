#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under Xvfb and openbox, with the photo module it loads: a
# photo of a resistor (drawn here: yellow, violet, red and gold on a beige
# body, leads to both sides, on a pale grey-blue tray, with a camera's
# noise) put on the clipboard as an image,
# Ctrl+V opens "Прочесть по фото", Ok sets its bands and the readout says
# 4,7 кОм ±5%; Esc on the next paste leaves them; text on the clipboard is
# still the value dialog's.
#   photo_dialog_test.sh OHMTRAIL_BINARY
set -euo pipefail
source "$(dirname "$0")/x11.sh"
start_display
start_app "$1"

PHOTO_TITLE='Прочесть по фото'
photo=$(mktemp --suffix=.png)
_files+=("$photo")
convert -size 800x400 'xc:#d0d8e4' \
    -stroke '#9a9a9a' -strokewidth 6 -draw 'line 40,200 250,200' -draw 'line 550,200 760,200' \
    -stroke none -fill '#d9c39a' -draw 'roundrectangle 240,160 560,240 30,30' \
    -fill '#e8d400' -draw 'rectangle 300,160 322,240' \
    -fill '#7a2c8c' -draw 'rectangle 345,160 367,240' \
    -fill '#c81e1e' -draw 'rectangle 390,160 412,240' \
    -fill '#b8902c' -draw 'rectangle 480,160 502,240' \
    -attenuate 0.3 +noise Gaussian "$photo"

# put_image: the photo on the clipboard, owned by an xclip of our own, once
# the clipboard offers it.
put_image() {
    xclip -selection clipboard -t image/png -i "$photo"
    for _ in $(seq "$POLLS"); do
        timeout 5 xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx image/png && return 0
        sleep 0.05
    done
    fail "the clipboard never offered the image"
}

# wait_for_reading: the photo shows (with what was read on it) once the
# reading is done: the middle of the picture, where the body lies, is no
# longer the window's background.
wait_for_reading() {
    local w h background
    read -r _ _ w h < <(window_geometry "$DIALOG")
    background=$(pixel_client "$DIALOG" 2 2)
    for _ in $(seq "$POLLS"); do
        [ "$(pixel_client "$DIALOG" $((w / 2)) $((h * 385 / 1000)))" != "$background" ] && return 0
        sleep 0.05
    done
    fail "the photo never showed"
}

# Ctrl+V with the image: the photo dialog, read; Enter (Ok, the default
# button) sets the bands.
put_image
wait_for_focus "$APP_WINDOW"
xdotool key ctrl+v
wait_for_dialog "$PHOTO_TITLE" "Ctrl+V with an image"
wait_for_reading
xdotool key Return
wait_for_dialog_closed "$PHOTO_TITLE" "Ok"
expect_band 1 "#ffff00" "yellow"
expect_band 2 "#800080" "violet"
expect_band 3 "#ff0000" "red"
expect_band 4 "#eaf000" "gold"
wait_for_focus "$APP_WINDOW"
xdotool key ctrl+c
expect_clipboard "Ctrl+C after the photo" "4,7 кОм ±5%"

# Esc leaves the window as it was.
put_image
wait_for_focus "$APP_WINDOW"
xdotool key ctrl+v
wait_for_dialog "$PHOTO_TITLE" "Ctrl+V again"
xdotool key Escape
wait_for_dialog_closed "$PHOTO_TITLE" "Esc"
expect_band 1 "#ffff00" "still yellow"
kill -0 "$APP_PID" || fail "the program ended"

# Text on the clipboard: Ctrl+V opens the value dialog, as it always did.
set_clipboard "10k"
wait_for_focus "$APP_WINDOW"
xdotool key ctrl+v
wait_for_dialog "$VALUE_TITLE" "Ctrl+V with text"
xdotool key Escape
wait_for_dialog_closed "$VALUE_TITLE" "Esc"
[ -z "$(dialog_window "$PHOTO_TITLE")" ] || fail "text opened the photo dialog"
echo "ok: the photo read by Ctrl+V and Ok, Esc left it, text is the value dialog's"

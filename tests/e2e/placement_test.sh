#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under Xvfb and openbox, at two screen sizes: the main window
# and the About dialog first appear with their frames (read from the window
# manager) centred on the work area, within a pixel or two.
#   placement_test.sh OHMTRAIL_BINARY
set -euo pipefail
source "$(dirname "$0")/x11.sh"

# frame WINDOW: "X Y W H" of the window with its frame, as the window
# manager has it (_NET_FRAME_EXTENTS: left, right, top, bottom).
frame() {
    local x y w h l r t b
    read -r x y w h < <(window_geometry "$1")
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    [ -n "$b" ] || fail "window $1 has no frame extents"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# expect_centred WHAT WINDOW: its frame's centre comes within 2 px of the
# work area's (the program places a window again when the window manager
# tells it the frame, which on a loaded machine may be after it shows).
expect_centred() {
    local fx fy fw fh ax ay aw ah dx dy
    for _ in $(seq "$POLLS"); do
        read -r fx fy fw fh < <(frame "$2")
        read -r ax ay aw ah _ < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')
        dx=$((2 * fx + fw - 2 * ax - aw)) dy=$((2 * fy + fh - 2 * ay - ah))  # twice the offsets
        if [ "${dx#-}" -le 4 ] && [ "${dy#-}" -le 4 ]; then
            echo "ok: $1 centred, frame $fw x $fh at $fx,$fy"
            return 0
        fi
        sleep 0.05
    done
    fail "$1: frame $fw x $fh at $fx,$fy on the work area $aw x $ah at $ax,$ay is off centre by $((dx / 2)),$((dy / 2))"
}

for screen in 1280x1024 800x600; do
    start_display "$screen"
    start_app "$1"
    expect_centred "main window on $screen" "$APP_WINDOW"
    open_about
    expect_centred "About on $screen" "$ABOUT"
    xdotool key Return
    expect_closed "Enter"
    click exit
    wait_exit "$APP_PID"
    [ "$EXIT_STATUS" = 1 ] || fail "Exit gave $EXIT_STATUS"
done

# A window larger than the work area (a high scale on a small screen) starts
# at the area's top-left corner, title bar and left edge in reach, instead of
# being centred off the screen; a dialog over it stays on the work area.
for setting in "800x600 2" "1024x768 3"; do
    read -r screen scale <<<"$setting"
    start_display "$screen"
    QT_SCALE_FACTOR=$scale start_app "$1"
    at_corner() {
        read -r fx fy fw fh < <(frame "$APP_WINDOW")
        read -r ax ay aw ah _ < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')
        [ "$fx" -ge "$ax" ] && [ "$fx" -le $((ax + 2)) ] && [ "$fy" -ge "$ay" ] && [ "$fy" -le $((ay + 2)) ]
    }
    for _ in $(seq "$POLLS"); do at_corner && break; sleep 0.05; done
    [ "$fw" -gt "$aw" ] || [ "$fh" -gt "$ah" ] || fail "at scale $scale the window fits $screen"
    at_corner ||
        fail "at scale $scale on $screen the frame $fw x $fh is at $fx,$fy, not at the work area's corner $ax,$ay"
    echo "ok: scale $scale on $screen: frame $fw x $fh at the work area's corner $fx,$fy"
    # A dialog over that window lies wholly on the work area where it fits
    # there, and starts at its edge where it is wider or taller: each way,
    # across and down.
    xdotool key ctrl+l
    wait_for_dialog "$VALUE_TITLE" "Ctrl+L"
    read -r dx dy dw dh < <(frame "$DIALOG")
    on_area() {  # on_area START SIZE AREA_START AREA_SIZE
        if [ "$2" -le "$4" ]; then [ "$1" -ge "$3" ] && [ $(($1 + $2)) -le $(($3 + $4)) ]
        else [ "$1" -ge "$3" ] && [ "$1" -le $(($3 + 2)) ]; fi
    }
    on_area "$dx" "$dw" "$ax" "$aw" && on_area "$dy" "$dh" "$ay" "$ah" ||
        fail "at scale $scale on $screen the value dialog's frame $dw x $dh at $dx,$dy is not kept on the work area $aw x $ah at $ax,$ay"
    echo "ok: scale $scale on $screen: the value dialog's frame $dw x $dh at $dx,$dy, kept on the work area"
    xdotool key Escape
    wait_for_dialog_closed "$VALUE_TITLE" "Esc"
    kill "$APP_PID"   # (its buttons lie off the screen)
    wait_exit "$APP_PID"
done

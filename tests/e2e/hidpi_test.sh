#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary at two device pixels per pixel (QT_SCALE_FACTOR=2): the
# window scales as a whole, outlines stay sharp, and leader lines stay
# joined to the drawing.   hidpi_test.sh OHMTRAIL_BINARY
set -euo pipefail
source "$(dirname "$0")/x11.sh"
start_display 1600x1000
export QT_SCALE_FACTOR=2 UI_SCALE=2
start_app "$1"

[ "$(window_size "$APP_WINDOW")" = 1072x602 ] ||
    fail "the window is $(window_size "$APP_WINDOW"), not twice 536x301"
echo "ok: 1072x602, twice the design size"

pick 1 Красный

colours() { pixels_client "$@" | awk '{ print $3 }' | tr '\n' ' '; }

# Across band 1 (design columns 88..100) at design row 170: the body's white,
# two device pixels of outline, red, two of outline, white again; no blend.
want=""
for x in $(seq 174 203); do
    if [ "$x" -lt 176 ] || [ "$x" -ge 202 ]; then want+="#ffffff "
    elif [ "$x" -lt 178 ] || [ "$x" -ge 200 ]; then want+="#000000 "
    else want+="#ff0000 "; fi
done
seen=$(colours "$APP_WINDOW" 174 340 30 1)
[ "$seen" = "$want" ] || fail "across band 1:"$'\n'"seen     $seen"$'\n'"expected $want"
echo "ok: band 1 sharp at scale 2"

# Band 1's leader line (design column 93, rows 204..248) starts on the
# body's bottom outline, right under the red band, and runs unbroken, two
# device pixels wide, to its end.
[ "$(colours "$APP_WINDOW" 186 406 2 1)" = "#ff0000 #ff0000 " ] ||
    fail "no red band right above the joint: $(colours "$APP_WINDOW" 186 406 2 1)"
broken=$(pixels_client "$APP_WINDOW" 186 408 2 90 | awk '$3 != "#000000"')
[ -z "$broken" ] || fail "leader line 1 broken at: $(head -3 <<<"$broken")"
grey=$(colours "$APP_WINDOW" 184 440 1 1)  # the window's background
[ "$(colours "$APP_WINDOW" 184 440 6 1)" = "$grey$grey#000000 #000000 $grey$grey" ] ||
    fail "leader line 1 is not two device pixels wide: $(colours "$APP_WINDOW" 184 440 6 1)"
echo "ok: leader line 1 joined, two device pixels wide"

# At fractional scales every line of the drawing is equally wide: the
# scale's whole part in device pixels (one at 1.25, 1.5 and 1.75), across all
# outlines and leader lines and along each, and the lead meets the body on
# the same column. The window keeps its proportions.
kill "$APP_PID" 2>/dev/null || true
wait "$APP_PID" 2>/dev/null || true
for scale in 1.25 1.5 1.75; do
    export QT_SCALE_FACTOR=$scale
    start_app "$1"
    device() { awk -v s="$scale" -v x="$1" 'BEGIN { print int(s * x + 0.5) }'; }
    size=$(window_size "$APP_WINDOW")
    [ "$size" = "$(device 536)x$(device 301)" ] || fail "at $scale the window is $size"
    # Black runs along design rows 160 and 200 (through the body and the
    # bands) and 230 (through two leader lines): all one device pixel wide.
    for row in 160 200 230; do
        runs=$(pixels_client "$APP_WINDOW" "$(device 70)" "$(device $row)" "$(device 190)" 1 |
            awk '$3 == "#000000" { if ($1 == last + 1) n++; else { if (n) print n; n = 1 } last = $1 }
                 END { if (n) print n }' | sort -u | tr '\n' ' ')
        [ "$runs" = "1 " ] || fail "at $scale, black runs along design row $row are $runs wide"
    done
    # Band 1's leader line (design column 93) runs unbroken from the body's
    # bottom outline (design row 204) to its end (row 248), one pixel wide.
    x=$(device 93)
    broken=$(pixels_client "$APP_WINDOW" "$x" "$(device 204)" 1 $(($(device 248) + 1 - $(device 204))) |
        awk '$3 != "#000000"')
    [ -z "$broken" ] || fail "at $scale, leader line 1 is broken at: $(head -2 <<<"$broken")"
    # The left lead's last column is the body's first: one black column there.
    joint=$(pixels_client "$APP_WINDOW" $(($(device 80) - 1)) "$(device 178)" 3 1 | awk '{ print $3 }' | tr '\n' ' ')
    [ "$joint" = "#ffffff #000000 #ffffff " ] || fail "at $scale, the lead's joint reads $joint"
    echo "ok: scale $scale, $size, every line one device pixel wide, joints on one column"
    kill "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
done

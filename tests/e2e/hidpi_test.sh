#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary at two device pixels per pixel (QT_SCALE_FACTOR=2): the
# window scales as a whole, outlines stay sharp, and leader lines stay
# joined to the drawing.   hidpi_test.sh OHMTRAIL_BINARY
set -euo pipefail
source "$(dirname "$0")/x11.sh"
start_display 1600x1000
export QT_SCALE_FACTOR=2
start_app "$1"

[ "$(window_size "$APP_WINDOW")" = 1072x602 ] ||
    fail "the window is $(window_size "$APP_WINDOW"), not twice 536x301"
echo "ok: 1072x602, twice the design size"

pick_entry "$APP_WINDOW" 896 60 1 9    # ComboBox1 (design 448, 30): Красный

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

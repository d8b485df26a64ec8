#!/usr/bin/env bash
# The real binary under Xvfb: a four-band resistor picked with the mouse,
# read back off the screen.   decoder_test.sh OHMTRAIL_BINARY
set -euo pipefail
source "$(dirname "$0")/x11.sh"
start_display
start_app "$1"

expect_pixel() {  # expect_pixel WHAT X Y COLOUR
    local seen
    seen=$(pixel_client "$APP_WINDOW" "$2" "$3")
    [ "$seen" = "$4" ] || fail "$1 at $2,$3 shows $seen, expected $4"
    echo "ok: $1 $seen"
}

# Before any pick: white bands, the bare unit, no tolerance.
expect_pixel "band 1" 94 170 "#ffffff"
unit_right=$(blue_extent "$APP_WINDOW" 272 168 260 36)
[ "$unit_right" -gt 272 ] || fail "no value readout on screen"
[ "$(blue_extent "$APP_WINDOW" 272 208 260 36)" = -1 ] || fail "a tolerance shows before any pick"

pick_entry "$APP_WINDOW" 448 30 1 9    # ComboBox1: Красный
pick_entry "$APP_WINDOW" 448 58 7 10   # ComboBox2: Фиолетовый
pick_entry "$APP_WINDOW" 448 86 5 12   # ComboBox3: Оранжевый
pick_entry "$APP_WINDOW" 448 114 1 8   # ComboBox4: Золотистый

expect_pixel "band 1 red" 94 170 "#ff0000"
expect_pixel "band 2 violet" 108 170 "#800080"
expect_pixel "band 3 orange" 120 170 "#ff8000"
expect_pixel "band 4 gold" 132 170 "#eaf000"
expect_pixel "band outline" 88 170 "#000000"

# "27 кОм" reaches well past the bare "Ом"; "±5%" now shows.
value_right=$(blue_extent "$APP_WINDOW" 272 168 260 36)
[ "$value_right" -gt $((unit_right + 40)) ] ||
    fail "value readout ends at $value_right, the bare unit at $unit_right"
echo "ok: value readout widened from $unit_right to $value_right"
[ "$(blue_extent "$APP_WINDOW" 272 208 260 36)" -gt 272 ] || fail "no tolerance readout"
echo "ok: tolerance readout shown"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under Xvfb: a four-band and a five-band resistor picked with
# the mouse, the bands read back off the screen and the readout's exact texts
# over AT-SPI.   decoder_test.sh OHMTRAIL_BINARY
set -euo pipefail
source "$(dirname "$0")/x11.sh"
start_display
start_atspi
start_app "$1"

# Before any pick: white bands, the bare unit, no tolerance.
expect_pixel "band 1" 94 170 "#ffffff"
[ "$(blue_extent "$APP_WINDOW" 272 168 260 36)" -gt 272 ] || fail "no value readout on screen"
[ "$(blue_extent "$APP_WINDOW" 272 208 260 36)" = -1 ] || fail "a tolerance shows before any pick"
hear "at start" '{"readout": ["Ом"]}'

pick_entry "$APP_WINDOW" 448 30 1 9    # ComboBox1: Красный
pick_entry "$APP_WINDOW" 448 58 7 10   # ComboBox2: Фиолетовый
pick_entry "$APP_WINDOW" 448 86 5 12   # ComboBox3: Оранжевый
pick_entry "$APP_WINDOW" 448 114 1 8   # ComboBox4: Золотистый

expect_pixel "band 1 red" 94 170 "#ff0000"
expect_pixel "band 2 violet" 108 170 "#800080"
expect_pixel "band 3 orange" 120 170 "#ff8000"
expect_pixel "band 4 gold" 132 170 "#eaf000"
expect_pixel "band outline" 88 170 "#000000"
[ "$(blue_extent "$APP_WINDOW" 272 208 260 36)" -gt 272 ] || fail "no tolerance readout on screen"
hear "four bands" '{"readout": ["27 кОм", "±5%"]}'

# Five bands: 10 кОм ±1% is brown, black, black, red, brown; the third band
# is black.
click_client "$APP_WINDOW" 42 68       # "Пять"
pick_entry "$APP_WINDOW" 448 30 0 9    # ComboBox1: Коричневый
pick_entry "$APP_WINDOW" 448 58 0 10   # ComboBox2: Черный
pick_entry "$APP_WINDOW" 448 86 0 10   # ComboBox3: Черный
pick_entry "$APP_WINDOW" 448 114 4 12  # ComboBox4: Красный
pick_entry "$APP_WINDOW" 448 142 2 8   # ComboBox5: Коричневый
expect_pixel "band 1 brown" 94 170 "#800000"
expect_pixel "band 2 black" 108 170 "#000000"
expect_pixel "band 3 black" 120 170 "#000000"
expect_pixel "band 4 red" 132 170 "#ff0000"
expect_pixel "band 5 brown" 144 170 "#800000"
hear "five bands" '{"readout": ["10,0 кОм", "±1%"]}'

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
expect_band 1 "#ffffff"
readout_shown value || fail "no value readout on screen"
! readout_shown tolerance || fail "a tolerance shows before any pick"
hear "at start" '{"readout": ["Ом"]}'

pick 1 Красный
pick 2 Фиолетовый
pick 3 Оранжевый
pick 4 Золотистый

expect_band 1 "#ff0000" "red"
expect_band 2 "#800080" "violet"
expect_band 3 "#ff8000" "orange"
expect_band 4 "#eaf000" "gold"
expect_pixel "band outline" 88 170 "#000000"
readout_shown tolerance || fail "no tolerance readout on screen"
hear "four bands" '{"readout": ["27 кОм", "±5%"]}'

# Five bands: 10 кОм ±1% is brown, black, black, red, brown; the third band
# is black.
choose_bands 5
pick 1 Коричневый
pick 2 Черный
pick 3 Черный
pick 4 Красный
pick 5 Коричневый
expect_band 1 "#800000" "brown"
expect_band 2 "#000000" "black"
expect_band 3 "#000000" "black"
expect_band 4 "#ff0000" "red"
expect_band 5 "#800000" "brown"
hear "five bands" '{"readout": ["10,0 кОм", "±1%"]}'

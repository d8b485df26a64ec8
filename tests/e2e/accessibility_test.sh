#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary as a screen reader meets it: over AT-SPI, on a private
# session bus, after real picks and a real band-count switch.
#   accessibility_test.sh OHMTRAIL_BINARY
set -euo pipefail
source "$(dirname "$0")/x11.sh"
start_display
start_atspi
start_app "$1"

hear "at start" '{
  "lists": ["Первая цифра", "Вторая цифра", "Множитель", "Допускаемое\nотклонение"],
  "bands": ["Первая цифра", "Вторая цифра", "Множитель", "Допускаемое отклонение"],
  "readout": ["Ом"],
  "group": ["Количество цветных полос"],
  "choices": ["Четыре", "Пять"],
  "buttons": ["About", "Exit"]}'

pick 1 Красный
pick 2 Фиолетовый
pick 3 Оранжевый
pick 4 Золотистый
hear "after four picks" '{
  "bands": ["Первая цифра: Красный", "Вторая цифра: Фиолетовый", "Множитель: Оранжевый",
            "Допускаемое отклонение: Золотистый"],
  "readout": ["27 кОм", "±5%"]}'

choose_bands 5
pick 5 Фиолетовый
hear "with five bands" '{
  "lists": ["Первая цифра", "Вторая цифра", "Третья цифра", "Множитель",
            "Допускаемое\nотклонение"],
  "bands": ["Первая цифра: Красный", "Вторая цифра: Фиолетовый", "Третья цифра: Оранжевый",
            "Множитель: Золотистый", "Допускаемое отклонение: Фиолетовый"],
  "readout": ["27,3 Ом", "±0,1%"]}'

# And it closes cleanly with the accessibility bridge up.
close_box "$APP_WINDOW"
wait_exit "$APP_PID"
[ "$EXIT_STATUS" = 0 ] || fail "closing gave exit status $EXIT_STATUS"
echo "ok: closed, exit status 0"

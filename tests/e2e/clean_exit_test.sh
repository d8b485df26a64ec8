#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole session of the real binary, start-up, picks in both band counts,
# About, then each way out; the exit status must be the program's own (in
# the sanitizer build a leak or any other report turns it into 86).
#   clean_exit_test.sh OHMTRAIL_BINARY
set -euo pipefail
source "$(dirname "$0")/x11.sh"
start_display

session() {
    start_app "$1"
    pick 1 Желтый
    pick 2 Фиолетовый
    pick 3 Красный
    pick 4 Коричневый
    choose_bands 5
    pick 5 Фиолетовый
    choose_bands 4
    open_about
    xdotool key Return
    expect_closed "Enter"
    wait_for_focus "$APP_WINDOW"
}

session "$1"
close_box "$APP_WINDOW"
wait_exit "$APP_PID"
[ "$EXIT_STATUS" = 0 ] || fail "close box after a session: exit status $EXIT_STATUS"
echo "ok: close box -> 0"

session "$1"
click exit
wait_exit "$APP_PID"
[ "$EXIT_STATUS" = 1 ] || fail "Exit after a session: exit status $EXIT_STATUS"
echo "ok: Exit -> 1"

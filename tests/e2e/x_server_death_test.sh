#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary when its X server goes away under it (a session that ends,
# a crashed server): it ends with status 1, Qt's own for a lost display, and
# no more; in the sanitizer build no leak report turns that into 86.
#   x_server_death_test.sh OHMTRAIL_BINARY
set -euo pipefail
source "$(dirname "$0")/x11.sh"
start_display
start_app "$1"
pick 1 Красный   # fonts, swatches and the drop-down made before the end
expect_band 1 "#ff0000"
kill "$XVFB_PID"
wait_exit "$APP_PID"
[ "$EXIT_STATUS" = 1 ] || fail "with its X server gone the program ended with $EXIT_STATUS, not 1"
echo "ok: the X server gone, the program ends with 1"

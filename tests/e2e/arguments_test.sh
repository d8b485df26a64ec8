#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under Xvfb and openbox takes no arguments, Qt's own
# included: with each of them it shows the same window, pixel for pixel, and
# ends with the same exit statuses. Qt's environment variables still work.
#   arguments_test.sh OHMTRAIL_BINARY
set -euo pipefail
source "$(dirname "$0")/x11.sh"
binary=$1
start_display

stylesheet=$(mktemp)
trap 'rm -f "$stylesheet"; _cleanup' EXIT
echo 'QWidget { background: red; color: yellow; }' >"$stylesheet"

# The window's pixels as a checksum, and as it looks once settled.
window_sum() { /usr/bin/import -window "$1" -depth 8 rgb:- | md5sum | cut -d' ' -f1; }
window_face() {
    local before after
    for _ in $(seq 40); do
        before=$(window_sum "$APP_WINDOW")
        sleep 0.1
        after=$(window_sum "$APP_WINDOW")
        [ "$before" = "$after" ] && { echo "$after"; return 0; }
    done
    fail "the window never settled"
}

move_pointer 0 0
start_app "$binary"
face=$(window_face)
close_box "$APP_WINDOW"
wait_exit "$APP_PID"
[ "$EXIT_STATUS" = 0 ] || fail "without arguments, closing gave $EXIT_STATUS"

# Each set of arguments, one a line.
while IFS= read -r line; do
    read -r -a args <<<"${line//@STYLESHEET@/$stylesheet}"
    move_pointer 0 0   # off the window: no button under it drawn hovered
    echo "with: $line"
    start_app "$binary" "${args[@]}"   # the same window, under the same title
    [ "$(window_face)" = "$face" ] || fail "$line: the window looks different"
    click exit
    wait_exit "$APP_PID"
    [ "$EXIT_STATUS" = 1 ] || fail "$line: Exit gave $EXIT_STATUS"
    echo "ok: $line: same title, same window, Exit -> 1"
done <<'ARGS'
-reverse
-qwindowtitle Другое
-stylesheet @STYLESHEET@
-style windows
-platform bogus
-display :12345
-geometry 100x100+0+0
--help
-session nosuch -name other -title other
a file that does not exist
ARGS

# The platform can still be chosen, through Qt's environment: with no X
# display to fall back on, the program runs on Qt's offscreen platform until
# its event loop waits (in poll) for input, and it is ended there.
DISPLAY= QT_QPA_PLATFORM=offscreen "$binary" >>"$APP_LOG" 2>&1 &
offscreen=$!
_track "$offscreen"
waiting() {
    grep -q '/libqoffscreen\.so' "/proc/$offscreen/maps" 2>/dev/null &&
        ! grep -q '/libqxcb\.so' "/proc/$offscreen/maps" &&
        grep -q poll "/proc/$offscreen/wchan" 2>/dev/null
}
for _ in $(seq "$POLLS"); do
    waiting && break
    kill -0 "$offscreen" 2>/dev/null || break
    sleep 0.05
done
waiting || { wait_exit "$offscreen"; fail "QT_QPA_PLATFORM=offscreen: the program ended with $EXIT_STATUS"; }
kill "$offscreen"
echo "ok: QT_QPA_PLATFORM still chooses the platform"

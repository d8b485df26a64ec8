#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under Xvfb and openbox: the About dialog as a user meets
# it.   about_test.sh OHMTRAIL_BINARY
#
# A check that something did not happen is only made after a later action
# whose effect has been seen: the program handles its input in order, so by
# then it has handled the earlier one too.
set -euo pipefail
source "$(dirname "$0")/x11.sh"
start_display
start_app "$1"

visible_windows() { xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l; }
[ "$(visible_windows)" = 1 ] || fail "more than the main window visible at start"
echo "ok: only the main window at start"

open_about
read -r ax ay < <(window_origin "$ABOUT")
# Centred on the 1024 x 768 desktop (the title bar shifts it a little).
cx=$((ax + 235 / 2)) cy=$((ay + 147 / 2))
[ $((cx > 502 && cx < 522 && cy > 374 && cy < 404)) = 1 ] || fail "first showing at $ax,$ay, not centred"
echo "ok: first showing centred, client at $ax,$ay"
xprop -id "$ABOUT" WM_TRANSIENT_FOR | grep -q 'window id' || fail "About would get a taskbar button"
xprop -id "$ABOUT" _NET_WM_ICON | grep -q 'not found' || fail "About has a title-bar icon"
echo "ok: transient for the main window, no icon"

# While it is up, the main window takes no input ("Exit" does not end the
# program), and Esc does nothing.
click exit
xdotool key Escape
# The barrier: "Ok" pressed (not released) is drawn sunken.
ok_face=$(pixels_sum "$ABOUT" 140 112 53 25)
read -r ox oy < <(window_origin "$ABOUT")
move_pointer $((ox + 166)) $((oy + 124))
xdotool mousedown 1
wait_for_change "$ABOUT" 140 112 53 25 "$ok_face"
kill -0 "$APP_PID" 2>/dev/null || fail "Exit worked behind the modal dialog"
echo "ok: the main window is blocked"
[ -n "$(about_window)" ] || fail "Esc closed About"
echo "ok: Esc does nothing"
# Released off the button: no click.
move_pointer $((ox + 20)) $((oy + 20))
xdotool mouseup 1

# Drag it by its title bar, then close it with "Ok".
move_pointer $((ax + 60)) $((ay - 10))
xdotool mousedown 1
move_pointer $((ax + 100)) $((ay + 20))
move_pointer $((ax + 160)) $((ay + 50))
xdotool mouseup 1
mx=$((ax + 100)) my=$((ay + 60))
wait_for_origin "$ABOUT" "$mx $my"
click_client "$ABOUT" 166 124   # the middle of "Ok"
expect_closed "Ok"

open_about
read -r bx by < <(window_origin "$ABOUT")
[ "$bx,$by" = "$mx,$my" ] || fail "second showing at $bx,$by, left at $mx,$my"
echo "ok: second showing where the first was left ($bx,$by)"
xdotool key Return
expect_closed "Enter"

open_about
# A dialog frame: the window manager offers no way to resize it.
expect_fixed_size "$ABOUT" 235x147
echo "ok: About cannot be resized or maximized"
close_box "$ABOUT"
expect_closed "the close box"
open_about
xdotool key space
expect_closed "Space"

kill -0 "$APP_PID" 2>/dev/null || fail "the program ended"
click exit
wait_exit "$APP_PID"
[ "$EXIT_STATUS" = 1 ] || fail "Exit after About gave $EXIT_STATUS"
echo "ok: the main window takes input again (Exit -> 1)"

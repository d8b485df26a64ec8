#!/usr/bin/env bash
# The real binary under Xvfb and openbox: the About dialog as a user meets
# it.   about_test.sh OHMTRAIL_BINARY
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

# While it is up, the main window takes no input: "Exit" does not end the program.
click_client "$APP_WINDOW" 489 264
sleep 0.3
kill -0 "$APP_PID" 2>/dev/null || fail "Exit worked behind the modal dialog"
echo "ok: the main window is blocked"

xdotool key Escape
sleep 0.3
[ -n "$(about_window)" ] || fail "Esc closed About"
echo "ok: Esc does nothing"

# Drag it by its title bar, then close it with "Ok".
xdotool mousemove --sync $((ax + 60)) $((ay - 10)) mousedown 1
xdotool mousemove --sync $((ax + 100)) $((ay + 20))
xdotool mousemove --sync $((ax + 160)) $((ay + 50)) mouseup 1
sleep 0.3
read -r mx my < <(window_origin "$ABOUT")
[ "$mx,$my" != "$ax,$ay" ] || fail "the drag did not move About"
click_client "$ABOUT" 166 124   # the middle of "Ok"
expect_closed "Ok"

open_about
read -r bx by < <(window_origin "$ABOUT")
[ "$bx,$by" = "$mx,$my" ] || fail "second showing at $bx,$by, left at $mx,$my"
echo "ok: second showing where the first was left ($bx,$by)"
xdotool key Return
expect_closed "Enter"

open_about
# A dialog frame: the window manager's buttons cannot resize it.
read -r ax ay < <(window_origin "$ABOUT")
xdotool mousemove --sync $((ax + 235 - 30)) $((ay - 10)) click 1
sleep 0.3
size=$(window_size "$ABOUT")
[ "$size" = 235x147 ] || fail "About was resized to $size"
echo "ok: About keeps its size"
close_box "$ABOUT"
expect_closed "the close box"
open_about
xdotool key space
expect_closed "Space"

kill -0 "$APP_PID" 2>/dev/null || fail "the program ended"
click_client "$APP_WINDOW" 489 264
wait_exit "$APP_PID"
[ "$EXIT_STATUS" = 1 ] || fail "Exit after About gave $EXIT_STATUS"
echo "ok: the main window takes input again (Exit -> 1)"

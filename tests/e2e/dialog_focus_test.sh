#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under Xvfb and openbox: once a dialog closes, the main
# window takes the keyboard again at once, even after a click on it while it
# was blocked and keys typed through a remapped keymap (as on-screen
# keyboards and auto-typers send them), so that its shortcuts work without
# a click; and with the control that had the focus. Keys typed before a
# dialog has the focus go to the dialog, in the order typed. The window
# manager is held (kill -STOP) where a slow one would lose the race, so that
# each race is lost every time; without a window manager at all, the
# program itself gives the main window the focus back.   dialog_focus_test.sh OHMTRAIL_BINARY
set -euo pipefail
source "$(dirname "$0")/x11.sh"
start_display
start_app "$1"
pick 1 Желтый
pick 2 Фиолетовый
pick 3 Красный
pick 4 Золотистый

# expect_shortcuts WHAT: the main window is active and its Ctrl+C copies.
expect_shortcuts() {
    wait_for_focus "$APP_WINDOW"
    expect_clipboard_reading "$1" "4,7 кОм ±5%"
}

# expect_clipboard_reading WHAT TEXT: Ctrl+C copies TEXT.
expect_clipboard_reading() {
    set_clipboard before
    xdotool key ctrl+c
    expect_clipboard "$1" "$2"
}

for round in 1 2 3; do
    # Ctrl+L, then at once keys of letters the layout lacks (xdotool remaps
    # a keycode for each) around a click on the main window, blocked by then.
    xdotool key ctrl+l key Cyrillic_ka mousemove --window "$APP_WINDOW" 347 25 click 1 \
        key Cyrillic_em
    wait_for_dialog "$VALUE_TITLE" "Ctrl+L"
    xdotool key Escape
    wait_for_dialog_closed "$VALUE_TITLE" "Esc"
    expect_shortcuts "round $round: Ctrl+C after the dialog"
    xdotool key ctrl+l
    wait_for_dialog "$VALUE_TITLE" "round $round: Ctrl+L after the dialog"
    xdotool key Escape
    wait_for_dialog_closed "$VALUE_TITLE" "Esc"
done
# About likewise, opened by Enter and closed by its Ok.
xdotool key Return key Cyrillic_ka mousemove --window "$APP_WINDOW" 347 25 click 1 \
    key Cyrillic_em
wait_for_dialog About "Enter"
xdotool key Return
expect_closed "Ok"
expect_shortcuts "Ctrl+C after About"

# Keys typed at once after the chord belong to the dialog it opens, also
# before it has the focus: as an auto-typer or a quick hand types them, with
# the window manager held until they are all in, and with the program held
# (it then finds the chord and the keys at once, as on a loaded machine).
# wait_for_closed_by_typing WHAT: the value dialog gone, the main window active.
_closed_and_back() { is_active "$APP_WINDOW" && dialog_gone "$VALUE_TITLE"; }
wait_for_closed_by_typing() {
    polled _closed_and_back && return 0
    dialog_gone "$VALUE_TITLE" ||
        fail "$1: the value dialog stays open (what was typed did not reach it)"
    fail "$1: the main window never became active again"
}
for held in nothing "the window manager" "the program"; do
    case $held in
    "the window manager") held_pid=$WM_PID ;;
    "the program") held_pid=$APP_PID ;;
    *) held_pid="" ;;
    esac
    [ -z "$held_pid" ] || kill -STOP "$held_pid"
    xdotool key ctrl+l type --delay 30 '1k5 1%'
    xdotool key Return
    [ -z "$held_pid" ] || kill -CONT "$held_pid"
    wait_for_closed_by_typing "typed at once ($held held)"
    expect_clipboard_reading "typed at once ($held held)" "1,5 кОм ±1%"
    xdotool key ctrl+l type --delay 30 '4k7 5%'
    xdotool key Return
    wait_for_closed_by_typing "typed at once again"
    expect_clipboard_reading "typed at once again" "4,7 кОм ±5%"
done

# Keys split by a focus change, the program held meanwhile: the first goes
# to the blocked main window (the X focus on it, as a click or a lagging
# window manager leaves it), the rest to the dialog once it has the focus
# again, and the program finds them all at once. The first key goes round
# through the server to the dialog; the rest must not overtake it ("k8 2%6").
xdotool key ctrl+l
wait_for_dialog "$VALUE_TITLE" "Ctrl+L"
kill -STOP "$WM_PID"
kill -STOP "$APP_PID"
xdotool windowfocus --sync "$APP_WINDOW" type 6
xdotool windowfocus --sync "$DIALOG" type --delay 30 'k8 2%'
xdotool key Return
kill -CONT "$APP_PID"
kill -CONT "$WM_PID"
wait_for_closed_by_typing "typed across a focus change"
expect_clipboard_reading "typed across a focus change" "6,8 кОм ±2%"
xdotool key ctrl+l type --delay 30 '4k7 5%'
xdotool key Return
wait_for_closed_by_typing "typed at once after that"
expect_clipboard_reading "typed at once after that" "4,7 кОм ±5%"

# A window manager that lags behind: while it is held, the X focus goes to
# the blocked main window (as a click on it does), the dialog is closed, and
# the manager, let go, activates the main window, which has the X focus
# already: no FocusIn comes, and yet the window's shortcuts must work.
# With About (closed by Enter) and the value dialog (closed by Esc).
# Then the same with the program held too while the focus moves and the key
# is typed, so that it finds them all at once, as on a loaded machine.
for held in "the window manager" "the window manager and the program"; do
    for dialog in About "$VALUE_TITLE"; do
        case $dialog in
        About) open=Return close=Return ;;
        *) open=ctrl+l close=Escape ;;
        esac
        xdotool key "$open"
        wait_for_dialog "$dialog" "$open"
        kill -STOP "$WM_PID"
        [ "$held" = "the window manager" ] || kill -STOP "$APP_PID"
        xdotool windowfocus --sync "$APP_WINDOW" key "$close"
        [ "$held" = "the window manager" ] || kill -CONT "$APP_PID"
        wait_for_dialog_closed "$dialog" "$close with $held held"
        kill -CONT "$WM_PID"
        expect_shortcuts "Ctrl+C after \"$dialog\" closed with $held held"
        xdotool key ctrl+c
        expect_clipboard "a second Ctrl+C" "4,7 кОм ±5%"
    done
done

# The control that had the focus has it again: Enter on the third list
# opens About, Enter closes it, and Down then picks the list's next colour.
expect_band 3 "#ff0000" "red, picked"
click list3
wait_for_popup >/dev/null || fail "the third list did not open"
xdotool key Escape
wait_for_no_popup
xdotool key Return
wait_for_dialog About "Enter on the third list"
xdotool key Return
expect_closed "Enter"
wait_for_focus "$APP_WINDOW"
xdotool key Down
expect_clipboard_reading "Down on the third list after About" "47 кОм ±5%"
expect_band 3 "#ff8000" "orange, by Down after About"
xdotool key Up
expect_clipboard_reading "Up" "4,7 кОм ±5%"

# No window manager: nothing but the program gives the main window the X
# focus back when the dialog goes (the server would give it to the root).
start_display 1024x768 bare
start_app_unfocused "$1"
xdotool windowfocus --sync "$APP_WINDOW"
wait_x_focus_app() { wait_for_x_focus "$APP_WINDOW" "$1"; }
wait_x_focus_app "the main window, focused"
# Down on the first three lists: brown, black, silver, 0,10 Ом.
xdotool key Tab Down Tab Down Tab Down
expect_clipboard_reading "Ctrl+C without a window manager" "0,10 Ом"
xdotool key Return
for _ in $(seq "$POLLS"); do
    DIALOG=$(dialog_window About)
    [ -n "$DIALOG" ] && break
    sleep 0.05
done
[ -n "$DIALOG" ] || fail "About did not open without a window manager"
wait_for_x_focus "$DIALOG" "About, shown without a window manager"
xdotool key Return
expect_closed "Enter without a window manager"
wait_x_focus_app "after About without a window manager"
xdotool key Down
expect_clipboard_reading "Down on the third list after About without a window manager" "1,0 Ом"
echo "ok: the main window's shortcuts work at once after a dialog"

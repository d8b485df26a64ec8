# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests: a private Xvfb with openbox, the real
# binary started in it, and a few ways of looking at the screen.
# Source it; everything started here is ended on exit.
set -euo pipefail
# Window titles are Cyrillic: compare them as UTF-8 whatever the caller's locale.
export LC_ALL=C.UTF-8
# The program's title, from the build (CTest sets it).
: "${OHMTRAIL_TITLE:?set by CTest from the build}"

# How many times, 50 ms apart, a helper looks for what it waits for (30 s,
# and longer where each look is slow): ample on a machine loaded far past its
# processors. Only things that must happen are waited for, so the wait costs
# nothing where they do; a check that something did not happen waits for a
# later event instead.
POLLS=600

# polled COMMAND [ARGS...]: COMMAND succeeds at one of those looks; false
# where it never does.
polled() {
    for _ in $(seq "$POLLS"); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

# What the program printed (sanitizer reports among it), shown on failure.
APP_LOG=$(mktemp)
# Folders of this test's own for what the session's programs keep per user:
# the accessibility bus's socket (named by the display number alone, so a
# bus left in a shared folder would be found by a later test on the same
# display), the window manager's and Qt's caches and settings.
_private=$(mktemp -d)
mkdir -m 700 "$_private/runtime"
export XDG_RUNTIME_DIR=$_private/runtime XDG_CACHE_HOME=$_private/cache
export XDG_CONFIG_HOME=$_private/config
# Each process started here is ended on exit, but only if it is still the
# one started: a process that ended may have left its number to another
# (numbers go round quickly while parallel suites run), which may be another
# test's X server or window manager. A process is known by its number and
# its start time.
_pids=()
_files=()
_started() { sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | awk '{ print $20 }'; }
_track() { _pids+=("$1:$(_started "$1")"); }
_cleanup() {
    local entry
    for entry in "${_pids[@]}"; do
        # (It may end by itself meanwhile: its X server went first.)
        [ "$(_started "${entry%%:*}")" = "${entry#*:}" ] && kill "${entry%%:*}" 2>/dev/null || true
    done
    rm -rf "$APP_LOG" "${_files[@]}" "$_private"
}
trap _cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$APP_LOG" ]; then
        echo "--- the program's output:" >&2
        tail -n 60 "$APP_LOG" >&2
    fi
    exit 1
}

# start_display [WxH] [bare]: an X server on a free display number (1024x768
# by default), and a window manager unless "bare"; XVFB_PID is the server's,
# WM_PID the window manager's.
#
# The number is drawn at random from a wide range, not the lowest free one
# (as Xvfb -displayfd takes): parallel suites start and end X servers all the
# time, and a server that takes the number another has just given up can
# have its socket removed by that one's shutdown, leaving a server no client
# reaches. It is ready once a client reaches it; and it never resets (an X
# server resets when its last client leaves, as the probe does, and refuses
# connections meanwhile: the window manager's among them). A server that
# answers is ours only where the display's lock file names our server: while
# ours is still failing on a number another server holds, the probe reaches
# that other one.
_display_number() { echo $((1000 + (RANDOM * 32768 + RANDOM) % 30000)); }
_lock_names() { [ "$(tr -d ' \n' <"/tmp/.X$1-lock" 2>/dev/null)" = "$2" ]; }
start_display() {
    local number xvfb
    for _ in 1 2 3 4 5 6 7 8; do
        number=$(_display_number)
        Xvfb ":$number" -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset \
            2>"$_private/xvfb.log" &
        xvfb=$!
        _track "$xvfb"
        for _ in $(seq "$POLLS"); do
            kill -0 "$xvfb" 2>/dev/null || break  # the number was taken: another
            if xdpyinfo -display ":$number" >/dev/null 2>&1; then
                _lock_names "$number" "$xvfb" || break  # another server's
                XVFB_PID=$xvfb
                export DISPLAY=":$number"
                export DBUS_SESSION_BUS_ADDRESS=disabled:
                [ "${2:-}" = bare ] || _start_window_manager
                return 0
            fi
            sleep 0.05
        done
        kill "$xvfb" 2>/dev/null || true
    done
    fail "no X server could be started: $(cat "$_private/xvfb.log")"
}

_start_window_manager() {
    local wm
    # openbox now and then cannot open a display that a client has just
    # reached, on a machine busy with parallel suites: it says so and ends,
    # and is started again, rather than waited for.
    for _ in 1 2 3; do
        openbox >"$_private/openbox.log" 2>&1 &
        wm=$!
        _track "$wm"
        WM_PID=$wm
        # openbox owns the screen once it has set its supporting-WM property,
        # and handles windows once it answers a request.
        for _ in $(seq "$POLLS"); do
            if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
                _window_manager_answers && return 0
                break
            fi
            kill -0 "$wm" 2>/dev/null || break
            sleep 0.05
        done
        kill "$wm" 2>/dev/null || true
    done
    fail "openbox did not start on $DISPLAY: $(cat "$_private/openbox.log")" \
        "(the X server $(xdpyinfo >/dev/null 2>&1 && echo answers || echo does not answer))"
}

# The window manager answers requests: it has left its start-up. Until then
# openbox keeps the events it has read meanwhile and handles none of them
# until another comes, so that a window mapped then (a program started just
# after it) may never be shown. It is asked for one desktop more, and then
# for as many as before, again every half second (each request also hands
# it whatever it kept).
_desktops() { xprop -root _NET_NUMBER_OF_DESKTOPS 2>/dev/null | awk '/=/ { print $NF }'; }
_window_manager_answers() {
    local before want polls
    for _ in $(seq "$POLLS"); do
        before=$(_desktops)
        [ -n "$before" ] && break
        sleep 0.05
    done
    [ -n "$before" ] || return 1
    for want in $((before + 1)) "$before"; do
        polls=0
        until [ "$(_desktops)" = "$want" ]; do
            [ "$polls" -lt "$POLLS" ] || return 1
            [ $((polls % 10)) = 0 ] && xdotool set_num_desktops "$want"
            polls=$((polls + 1))
            sleep 0.05
        done
    done
}

# start_atspi: a session bus of our own with the accessibility bus on it, so
# that a program started after it can be read as a screen reader reads it
# (hear, below). Call it after start_display.
start_atspi() {
    local bus bus_pid
    { read -r bus; read -r bus_pid; } < <(dbus-daemon --session --fork --nopidfile \
        --print-address=1 --print-pid=1 2>/dev/null)
    _track "$bus_pid"
    export DBUS_SESSION_BUS_ADDRESS=$bus
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    _track "$!"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# hear WHAT EXPECTATIONS_JSON: the main window as a screen reader hears it
# (atspi_check.py says what the keys mean); fails on any difference.
hear() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi_check.py" "$OHMTRAIL_TITLE" "$2" ||
        fail "$1: not heard as expected"
}

MAIN_TITLE='Цветовая маркировка резисторов'

# start_app BINARY [ARGUMENTS...]: starts it; sets APP_PID and APP_WINDOW.
start_app() {
    start_app_unfocused "$@"
    wait_for_focus "$APP_WINDOW"
}

# start_app_unfocused BINARY [ARGS...]: start_app without waiting for the
# window manager to focus the main window (there may be none).
start_app_unfocused() {
    "$@" >>"$APP_LOG" 2>&1 &
    APP_PID=$!
    _track "$APP_PID"
    # Looked for every 50 ms (xdotool's own --sync looks only every half
    # second, and a start takes a tenth of that).
    APP_WINDOW=
    local began=$SECONDS
    for _ in $(seq "$POLLS"); do
        APP_WINDOW=$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | head -1) || true
        [ -n "$APP_WINDOW" ] && break
        kill -0 "$APP_PID" 2>/dev/null || break
        sleep 0.05
    done
    if [ -z "$APP_WINDOW" ]; then
        local status=0
        kill -0 "$APP_PID" 2>/dev/null &&
            fail "no window appeared in $((SECONDS - began)) s (the program still runs)"
        wait "$APP_PID" || status=$?
        fail "no window appeared: the program ended with status $status" \
            "after $((SECONDS - began)) s"
    fi
    [ "$(xdotool getwindowname "$APP_WINDOW")" = "$MAIN_TITLE" ] ||
        fail "the first window is \"$(xdotool getwindowname "$APP_WINDOW")\", not the main window"
}

# wait_for_x_focus WINDOW WHAT: the X server's input focus is on WINDOW
# (with or without a window manager, and with the program held).
wait_for_x_focus() {
    polled _holds_x_focus "$1" ||
        fail "$2: the X focus is on window $(xdotool getwindowfocus), not on $1"
}
_holds_x_focus() { [ "$(xdotool getwindowfocus)" = "$1" ]; }

# start_app_with_popup_log BINARY POPUP_LOG_LIBRARY: start_app, with every
# QMenu::popup call and every menu shown (with its entries) logged to
# $POPUP_LOG (tests/e2e/popup_log.cpp). (A sanitizer build wants its
# runtime first among the libraries; the preloaded one comes before it.)
start_app_with_popup_log() {
    POPUP_LOG=$(mktemp)
    _files+=("$POPUP_LOG")
    start_app env LD_PRELOAD="$2" OHMTRAIL_POPUP_LOG="$POPUP_LOG" \
        ASAN_OPTIONS=verify_asan_link_order=0 "$1"
}

# click_menu_entry MENU ENTRY: clicks the entry of that text in the menu
# just shown (window MENU), found among the entries POPUP_LOG logged for it;
# the entries share the menu's height.
click_menu_entry() {
    local entries index count x y w h
    entries=$(grep '^shown:' "$POPUP_LOG" | tail -1 | sed 's/^shown: //' | tr '|' '\n')
    index=$(grep -nxF -- "$2" <<<"$entries" | cut -d: -f1)
    [ -n "$index" ] || fail "no entry \"$2\" in the menu: $(tr '\n' '|' <<<"$entries")"
    count=$(wc -l <<<"$entries")
    read -r x y w h < <(window_geometry "$1")
    click_at $((x + 30)) $((y + (2 * index - 1) * h / (2 * count)))
}

# set_clipboard TEXT: hands TEXT to an xclip of our own and waits until the
# clipboard holds it. (xclip takes the clipboard a moment after it starts: a
# key pressed meanwhile could have the program set the clipboard first and
# xclip's older text win.)
set_clipboard() {
    printf '%s' "$1" | xclip -selection clipboard
    local want
    want=$(printf '%s' "$1")   # as $(clipboard) reads it: no trailing newlines
    polled _clipboard_holds "$want" || fail "the clipboard never held \"$1\""
}
_clipboard_holds() { [ "$(clipboard)" = "$1" ]; }
# clipboard: the clipboard's text, empty where it holds none.
# expect_clipboard WHAT TEXT: waits for the clipboard to hold TEXT.
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null || true; }
expect_clipboard() {
    local seen
    for _ in $(seq "$POLLS"); do
        seen=$(clipboard)
        [ "$seen" = "$2" ] && { echo "ok: $1 copies \"$seen\""; return 0; }
        sleep 0.05
    done
    fail "$1: the clipboard holds \"$seen\", expected \"$2\""
}

# wait_for_focus WINDOW: waits until WINDOW is the active one; is_active
# WINDOW: it is now.
wait_for_focus() { polled is_active "$1" || fail "window $1 never became active"; }
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# expect_pixel WHAT X Y COLOUR: the main window shows COLOUR (#rrggbb) at
# client coordinates X, Y.
expect_pixel() {
    local seen
    seen=$(pixel_client "$APP_WINDOW" "$2" "$3")
    [ "$seen" = "$4" ] || fail "$1 at $2,$3 shows $seen, expected $4"
    echo "ok: $1 $seen"
}

# window_geometry WINDOW: "X Y W H" of its client area on the screen.
window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                             /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# window_origin WINDOW: "X Y" of its client area's top-left on the screen.
window_origin() {
    local x y _
    read -r x y _ < <(window_geometry "$1")
    echo "$x $y"
}

# window_size WINDOW: "WxH" of its client area.
window_size() {
    local _ w h
    read -r _ _ w h < <(window_geometry "$1")
    echo "${w}x$h"
}

# move_pointer X Y: moves the pointer there and waits until it is. (xdotool's
# --sync waits for a motion, and there is none where the pointer already is.)
move_pointer() {
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    [ "$X,$Y" = "$1,$2" ] || xdotool mousemove --sync "$1" "$2"
}

# click_at X Y: a real mouse click at screen coordinates.
click_at() { move_pointer "$1" "$2"; xdotool click 1; }

# click_client WINDOW X Y: a real mouse click at client coordinates.
click_client() {
    local ox oy
    read -r ox oy < <(window_origin "$1")
    click_at $((ox + $2)) $((oy + $3))
}

# allowed_actions WINDOW: what the window manager lets the user do with it
# (_NET_WM_ALLOWED_ACTIONS), one action a line, e.g. _NET_WM_ACTION_MAXIMIZE_VERT.
allowed_actions() {
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | sed 's/^[^=]*= *//' | tr ',' '\n' | tr -d ' '
}

# expect_fixed_size WINDOW WxH: the window manager offers neither maximizing
# nor resizing, and the size hints pin the size. (Full screen is openbox's own
# offer to every window.)
expect_fixed_size() {
    local actions hints
    actions=$(allowed_actions "$1")
    [ -n "$actions" ] || fail "no allowed actions on window $1"
    ! grep -qE '_NET_WM_ACTION_(MAXIMIZE_(HORZ|VERT)|RESIZE)' <<<"$actions" ||
        fail "window $1 may be maximized or resized: $(tr '\n' ' ' <<<"$actions")"
    hints=$(xprop -id "$1" WM_NORMAL_HINTS)
    grep -q "minimum size: ${2/x/ by }" <<<"$hints" && grep -q "maximum size: ${2/x/ by }" <<<"$hints" ||
        fail "window $1's size hints do not pin $2: $hints"
}

# pixels_client WINDOW X Y W H: "x y #rrggbb" for each pixel of the
# rectangle, in client coordinates.
pixels_client() {
    local ox oy
    read -r ox oy < <(window_origin "$1")
    /usr/bin/import -window root -crop "$4x$5+$((ox + $2))+$((oy + $3))" -depth 8 txt:- |
        sed -n 's/^\([0-9]*\),\([0-9]*\):.*\(#[0-9A-Fa-f]\{6\}\).*/\1 \2 \3/p' |
        awk -v x0="$2" -v y0="$3" '{ print $1 + x0, $2 + y0, tolower($3) }'
}

# pixel_client WINDOW X Y: the "#rrggbb" shown on screen at client coordinates.
pixel_client() { pixels_client "$1" "$2" "$3" 1 1 | awk '{ print $3 }'; }

# close_box WINDOW: clicks the window manager's close button, at the right
# end of the title bar just above the client area.
close_box() {
    local ox oy w
    read -r ox oy w _ < <(window_geometry "$1")
    click_at $((ox + w - 9)) $((oy - 10))
}

# wait_for_origin WINDOW "X Y": waits until the window's client area is there.
wait_for_origin() {
    polled _is_at "$1" "$2" || fail "window $1 is at $(window_origin "$1"), not at $2"
}
_is_at() { [ "$(window_origin "$1")" = "$2" ]; }

# wait_for_change WINDOW X Y W H BEFORE: waits until the checksum of that
# client rectangle's pixels differs from BEFORE (see pixels_sum).
pixels_sum() { pixels_client "$@" | md5sum | cut -d' ' -f1; }
wait_for_change() {
    polled _changed "$@" || fail "nothing changed at $2,$3 ($4x$5) of window $1"
}
_changed() { [ "$(pixels_sum "$1" "$2" "$3" "$4" "$5")" != "$6" ]; }

# wait_exit PID: sets EXIT_STATUS to its exit status; fails after 10 s.
# (Not for $(...): only this shell, its parent, can wait for it.)
wait_exit() {
    for _ in $(seq "$POLLS"); do
        if ! kill -0 "$1" 2>/dev/null; then
            EXIT_STATUS=0
            wait "$1" || EXIT_STATUS=$?
            return 0
        fi
        sleep 0.05
    done
    fail "process $1 did not exit"
}

# popup_window: the id of a shown pop-up of the program (a drop-down, a menu,
# a tooltip: a window the window manager does not frame); empty if none.
popup_window() {
    local candidate
    for candidate in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
        xwininfo -id "$candidate" 2>/dev/null | grep -q 'Override Redirect State: yes' &&
            { echo "$candidate"; return 0; }
    done
    return 0
}

# wait_for_popup: prints the pop-up's id once one shows; fails after 10 s.
wait_for_popup() {
    local popup
    for _ in $(seq "$POLLS"); do
        popup=$(popup_window)
        [ -n "$popup" ] && { echo "$popup"; return 0; }
        sleep 0.05
    done
    return 1
}

# wait_for_no_popup: waits until no pop-up of the program shows.
wait_for_no_popup() { polled _no_popup || fail "a pop-up stays open"; }
_no_popup() { [ -z "$(popup_window)" ]; }

# The main window's places, by what they are, read from its layout
# (mainwindow/tform1.ui) in client pixels at scale 1; UI_SCALE (default 1)
# is the screen's scale. The choices are clicked at their round button.
declare -A _PLACE_WIDGET=(
    [list1]=ComboBox1 [list2]=ComboBox2 [list3]=ComboBox3 [list4]=ComboBox4 [list5]=ComboBox5
    [band1]=Shape2 [band2]=Shape3 [band3]=Shape4 [band4]=Shape5 [band5]=Shape6
    [value]=Label12 [tolerance]=Label13 [about]=Button2 [exit]=Button1
    [four]=RadioGroup1Item0 [five]=RadioGroup1Item1)
declare -A _LAYOUT=()
while read -r name x y w h; do _LAYOUT[$name]="$x $y $w $h"; done < <(
    python3 - "$(dirname "${BASH_SOURCE[0]}")/../../mainwindow/tform1.ui" <<'PY'
import sys
import xml.etree.ElementTree as ET
def walk(widget, ox, oy):
    for child in widget.findall("widget"):
        rect = child.find("property[@name='geometry']/rect")
        x, y = ox + int(rect.find("x").text), oy + int(rect.find("y").text)
        print(child.get("name"), x, y, rect.find("width").text, rect.find("height").text)
        walk(child, x, y)
walk(ET.parse(sys.argv[1]).getroot().find("widget"), 0, 0)
PY
)
# place_rect NAME: "X Y W H" of the named place (list1, band3, value, about…).
place_rect() {
    local widget=${_PLACE_WIDGET[$1]:-} x y w h scale=${UI_SCALE:-1}
    [ -n "$widget" ] && [ -n "${_LAYOUT[$widget]:-}" ] || fail "no place \"$1\""
    read -r x y w h <<<"${_LAYOUT[$widget]}"
    echo $((x * scale)) $((y * scale)) $((w * scale)) $((h * scale))
}
# place NAME: "X Y", the point of the named place a user clicks.
place() {
    local x y w h
    read -r x y w h < <(place_rect "$1")
    case $1 in
    four | five) echo $((x + 6 * ${UI_SCALE:-1})) $((y + h / 2)) ;;
    *) echo $((x + w / 2)) $((y + h / 2)) ;;
    esac
}
# click NAME: a real click on the named place of the main window.
click() {
    local x y
    read -r x y < <(place "$1")
    click_client "$APP_WINDOW" "$x" "$y"
}
# expect_band N COLOUR [WHAT]: band N is painted COLOUR (#rrggbb) on screen.
expect_band() {
    local x y
    read -r x y < <(place "band$1")
    expect_pixel "band $1${3:+ $3}" "$x" "$y" "$2"
}
# readout_shown value|tolerance: whether that readout shows any of its blue,
# from its left edge to the right of the window.
readout_shown() {
    local x y _ h
    read -r x y _ h < <(place_rect "$1")
    [ "$(blue_extent "$APP_WINDOW" "$x" "$y" $((260 * ${UI_SCALE:-1})) "$h")" -ge "$x" ]
}

# The lists' entries, top to bottom, by what the list stands for; BANDS (4
# or 5) is the band count the window shows, which choose_bands keeps.
ALL_COLOURS=(Серебристый Золотистый Черный Коричневый Красный Оранжевый Желтый Зеленый Голубой
             Фиолетовый Серый Белый)
declare -A ENTRIES=(
    [first]="${ALL_COLOURS[*]:3}" [digit]="${ALL_COLOURS[*]:2}" [multiplier]="${ALL_COLOURS[*]}"
    [tolerance]="Серебристый Золотистый Коричневый Красный Зеленый Голубой Фиолетовый Серый")
ROLES_4=(first digit multiplier tolerance tolerance)
ROLES_5=(first digit digit multiplier tolerance)
BANDS=4
# choose_bands N: clicks "Четыре" or "Пять".
choose_bands() {
    case $1 in 4) click four ;; 5) click five ;; *) fail "no band count $1" ;; esac
    BANDS=$1
}
# pick LIST COLOUR: opens list LIST (1 to 5) with a click and clicks the
# entry COLOUR ("Красный") in the drop-down. pick_by_band N COLOUR: the same,
# the list opened by a click on band N of the drawing.
pick() { _pick_at "list$1" "$1" "$2"; }
pick_by_band() { _pick_at "band$1" "$1" "$2"; }
_pick_at() {
    local -n roles="ROLES_$BANDS"
    local -a entries
    read -r -a entries <<<"${ENTRIES[${roles[$2 - 1]}]}"
    local index
    for index in "${!entries[@]}"; do
        if [ "${entries[$index]}" = "$3" ]; then
            click "$1"
            click_entry "$index" "${#entries[@]}" "$1"
            return 0
        fi
    done
    fail "list $2 (${roles[$2 - 1]}, $BANDS bands) offers no \"$3\""
}

# pick_entry WINDOW LIST_X LIST_Y INDEX COUNT: opens the list at client
# (LIST_X, LIST_Y) with a click, then clicks entry INDEX of its COUNT
# entries in the drop-down that appears.
pick_entry() {
    click_client "$1" "$2" "$3"
    click_entry "$4" "$5" "$2,$3"
}

# click_entry INDEX COUNT WHERE: clicks entry INDEX of the COUNT entries in
# the drop-down that opens (by a click at WHERE).
click_entry() {
    local index=$1 count=$2 popup x y w h
    popup=$(wait_for_popup) || fail "no drop-down opened at $3"
    read -r x y w h < <(window_geometry "$popup")
    # Entries share the height inside a 1-pixel frame.
    local tx=$((x + w / 2)) ty=$((y + 1 + (2 * index + 1) * (h - 2) / (2 * count)))
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    # Where the entry lies under the opening click, a second click there
    # would make a double click of the two: wait that out.
    if [ $(((tx - X) * (tx - X) + (ty - Y) * (ty - Y))) -le 36 ]; then sleep 0.5; fi
    click_at "$tx" "$ty"
    polled _not_shown "$popup" || fail "the drop-down did not close"
}
_not_shown() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }

# blue_extent WINDOW X Y W H: the rightmost client column, within the
# rectangle, that shows the readout's pure blue; -1 where none does.
blue_extent() {
    pixels_client "$@" | awk 'BEGIN { m = -1 } $3 == "#0000ff" && $1 > m { m = $1 } END { print m }'
}

# A dialog of the running program by its title: dialog_window TITLE prints
# its id (empty where none shows), wait_for_dialog TITLE WHAT sets DIALOG once
# it shows and has the focus, wait_for_dialog_closed TITLE WHAT waits for it
# to go.
# (xdotool search fails where it finds nothing: that is an answer here, not
# a failure, which under errexit would end the test without a word while the
# dialog is still on its way.)
dialog_window() {
    { xdotool search --all --onlyvisible --pid "$APP_PID" --name "^$1\$" 2>/dev/null || true; } |
        head -1
}
wait_for_dialog() {
    DIALOG=""
    for _ in $(seq "$POLLS"); do
        DIALOG=$(dialog_window "$1")
        [ -n "$DIALOG" ] && { wait_for_focus "$DIALOG"; return 0; }
        sleep 0.05
    done
    fail "\"$1\" did not open by $2"
}
wait_for_dialog_closed() {
    polled dialog_gone "$1" || fail "$2 did not close \"$1\""
    echo "ok: $2 closes \"$1\""
}
# dialog_gone TITLE: no dialog of that title shows now.
dialog_gone() { [ -z "$(dialog_window "$1")" ]; }

# The value dialog's title.
VALUE_TITLE='Цвета по номиналу'

# The About dialog: about_window prints its id, open_about clicks "About"
# and sets ABOUT, expect_closed WHAT waits for it to go.
about_window() { dialog_window About; }
open_about() {
    click about
    wait_for_dialog About "About"
    ABOUT=$DIALOG
}
expect_closed() { wait_for_dialog_closed About "$1"; }

#!/usr/bin/env bash
# Plays the real zelvo3d binary on private Xvfb screens with a window manager, real X input
# from xdotool and screenshots from ImageMagick. Every wait is bounded: a message box that
# nobody answers would otherwise hold the test for ever.
# Usage: window_e2e_test.sh GAME_BINARY WORKING_DIR SHOT_DIR
set -euo pipefail

game=$1
workdir=$2
shots=$3
mkdir -p "$shots"

server_pid=
wm_pid=
game_pid=
started_pids=()

# Stops what this script started, newest first; a process held in a message box ignores a
# polite request, so it gets a hard one after a short while.
stop_started() {
    local i pid tries
    for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do
        pid=${started_pids[i]}
        kill "$pid" 2>/dev/null || continue
        for ((tries = 0; tries < 40; tries++)); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.05
        done
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    started_pids=()
}
trap stop_started EXIT

fail() {
    echo "FAIL: $*" >&2
    import -window root "$shots/failure.png" 2>/dev/null || true
    exit 1
}

# wait_for SECONDS DESCRIPTION COMMAND...: polls the command until it succeeds.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || fail "no $what within ${seconds}s"
        sleep 0.05
    done
}

# Starts Xvfb with one screen and openbox on it.
start_display() {
    local screen=$1 fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "$screen" 3>"$fifo" >/dev/null 2>&1 &
    server_pid=$!
    started_pids+=("$server_pid")
    local number
    read -r -t 10 number <"$fifo" || fail "Xvfb did not start"
    rm -f "$fifo"
    export DISPLAY=":$number"
    openbox >/dev/null 2>&1 &
    wm_pid=$!
    started_pids+=("$wm_pid")
    wait_for 10 "window manager" wm_running
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

stop_display() { stop_started; }

start_game() {
    (cd "$workdir" && exec "$game") &
    game_pid=$!
    started_pids+=("$game_pid")
}

# The game's visible window (there is one at a time), or nothing.
game_window() { xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n 1; }
has_game_window() { [ -n "$(game_window)" ]; }

window_title() { xprop -id "$1" _NET_WM_NAME | sed -n 's/^[^"]*"\(.*\)"$/\1/p'; }
title_is() {
    local w
    w=$(game_window)
    [ -n "$w" ] && [ "$(window_title "$w")" = "$1" ]
}
# Message boxes carry no class, which xdotool's search needs; the window tree has their names.
box_window() { xwininfo -root -tree | grep -F "\"$1\": (" | awk '{print $1}' | head -n 1; }
has_box() { [ -n "$(box_window "$1")" ]; }

# Outer geometry of a window, frame included: "x y width height".
outer_geometry() {
    local w=$1 info left=0 right=0 top=0 bottom=0
    info=$(xwininfo -id "$w")
    local x y width height
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    width=$(awk '/Width:/ {print $2}' <<<"$info")
    height=$(awk '/Height:/ {print $2}' <<<"$info")
    local extents
    extents=$(xprop -id "$w" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
    if [ -n "$extents" ]; then
        read -r left right top bottom <<<"$extents"
    fi
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}
covers_screen() { [ "$(outer_geometry "$1")" = "0 0 $2 $3" ]; }

is_fullscreen() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
not_fullscreen() { ! is_fullscreen "$1"; }
wm_state_is() { xprop -id "$1" WM_STATE | grep -q "window state: $2"; }

# A frame with something drawn in it: more than a handful of colours, so neither the black of
# an empty screen nor one flat clear colour.
shows_a_frame() {
    local w=$1 file=$2 colours
    import -window "$w" "$file" 2>/dev/null || return 1
    colours=$(identify -format '%k' "$file")
    [ "$colours" -gt 16 ]
}

# Presses a key the way a player does, held over a few frames.
press() {
    xdotool keydown "$1"
    sleep 0.1
    xdotool keyup "$1"
}

focus() { timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1 || fail "could not focus $1"; }

# expect_exit SECONDS CODE: the game ends by itself in time with that code.
expect_exit() {
    local seconds=$1 code=$2 deadline=$((SECONDS + $1)) rc=0
    while kill -0 "$game_pid" 2>/dev/null; do
        [ $SECONDS -lt $deadline ] || fail "game still running after ${seconds}s"
        sleep 0.05
    done
    wait "$game_pid" || rc=$?
    [ "$rc" = "$code" ] || fail "exit code $rc, expected $code"
}

start_title='3D Zelvo,апрель 2016'
toggled_title="Kovu's OpenGL Framework"
launch=30 # seconds for a first window, generous for sanitizer builds

echo "== no display: the failure is written to standard error"
rc=0
message=$(cd "$workdir" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$game" 2>&1 >/dev/null) || rc=$?
[ "$rc" = 0 ] || fail "exit code $rc without a display"
grep -qx "ERROR: Failed To Register The Window Class." <<<"$message" ||
    fail "no failure text without a display: $message"

echo "== 1280x1024: title, size, first frame, minimise and restore, Escape"
start_display 1280x1024x24
start_game
wait_for $launch "game window" has_game_window
w=$(game_window)
wait_for 5 "start title" title_is "$start_title"
wait_for 5 "window covering the screen" covers_screen "$w" 1280 1024
xprop -id "$w" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_RESIZE || fail "no sizing border"
wait_for 10 "first frame" shows_a_frame "$w" "$shots/first_frame.png"
import -window root "$shots/start_screen.png"
focus "$w"
timeout 5 xdotool windowminimize --sync "$w" || fail "could not minimise"
wait_for 5 "iconic window" wm_state_is "$w" Iconic
focus "$w"
wait_for 5 "restored window" wm_state_is "$w" Normal
# Escape only acts while the game runs, so quitting proves the restore resumed it.
press Escape
expect_exit 10 0

echo "== 1280x1024: closing the window"
start_game
wait_for $launch "game window" has_game_window
w=$(game_window)
focus "$w"
xdotool key alt+F4
expect_exit 10 0

echo "== 1280x1024: F1 without a 640x480 mode, answered Yes"
start_game
wait_for $launch "game window" has_game_window
focus "$(game_window)"
press F1
wait_for 10 "fullscreen question" has_box "Kovu GL"
import -window root "$shots/question.png"
focus "$(box_window "Kovu GL")"
press Return
wait_for $launch "windowed game window" title_is "$toggled_title"
w=$(game_window)
wait_for 5 "window covering the screen" covers_screen "$w" 1280 1024
not_fullscreen "$w" || fail "fullscreen after choosing windowed"
wait_for 10 "frame after the toggle" shows_a_frame "$w" "$shots/after_yes.png"
focus "$w"
press Escape
expect_exit 10 0

echo "== 1280x1024: F1 without a 640x480 mode, answered No"
start_game
wait_for $launch "game window" has_game_window
focus "$(game_window)"
press F1
wait_for 10 "fullscreen question" has_box "Kovu GL"
focus "$(box_window "Kovu GL")"
press Escape
wait_for 10 "closing notice" has_box "ERROR"
import -window root "$shots/closing_notice.png"
has_game_window && fail "game window still open behind the notice"
focus "$(box_window ERROR)"
press Return
expect_exit 10 0
stop_display

echo "== 640x480x16: F1 to fullscreen and back"
start_display 640x480x16
start_game
wait_for $launch "game window" has_game_window
focus "$(game_window)"
press F1
wait_for $launch "fullscreen game window" title_is "$toggled_title"
w=$(game_window)
wait_for 5 "fullscreen state" is_fullscreen "$w"
wait_for 5 "window covering the screen" covers_screen "$w" 640 480
wait_for 10 "fullscreen frame" shows_a_frame "$w" "$shots/fullscreen.png"
focus "$w"
press F1
wait_for $launch "windowed game window again" sh -c "xdotool search --onlyvisible --pid $game_pid | grep -qvx $w"
w=$(game_window)
wait_for 5 "windowed state" not_fullscreen "$w"
title_is "$toggled_title" || fail "title after the way back"
wait_for 5 "window covering the screen" covers_screen "$w" 640 480
# Keys pressed while a new window is still being prepared are gone before the game looks.
wait_for 10 "frame after the way back" shows_a_frame "$w" "$shots/back_windowed.png"
focus "$w"
press Escape
expect_exit 10 0
stop_display
echo "all window scenarios passed"

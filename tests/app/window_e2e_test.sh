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

# shellcheck source=tests/app/x_session.sh
source "$(dirname "$0")/x_session.sh"
trap stop_started EXIT

start_title='3D Zelvo,апрель 2016'
toggled_title="Kovu's OpenGL Framework"

echo "== no display: the failure is written to standard error"
rc=0
message=$(cd "$workdir" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$game" 2>&1 >/dev/null) || rc=$?
[ "$rc" = 0 ] || fail "exit code $rc without a display"
grep -qx "ERROR: Failed To Register The Window Class." <<<"$message" ||
    fail "no failure text without a display: $message"

echo "== 1280x1024: title, size, first frame, minimise and restore, Escape"
start_display 1280x1024x24
start_game
wait_for "game window" has_game_window
w=$(game_window)
wait_for "start title" title_is "$start_title"
wait_for "window covering the screen" covers_screen "$w" 1280 1024
xprop -id "$w" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_RESIZE || fail "no sizing border"
wait_for "first frame" shows_a_frame "$w" "$shots/first_frame.png"
import -window root "$shots/start_screen.png"
focus "$w"
timeout "$x_wait_limit" xdotool windowminimize --sync "$w" || fail "could not minimise"
wait_for "iconic window" wm_state_is "$w" Iconic
focus "$w"
wait_for "restored window" wm_state_is "$w" Normal
# Escape only acts while the game runs, so quitting proves the restore resumed it.
press Escape
expect_exit 0

echo "== 1280x1024: closing the window"
start_game
wait_for "game window" has_game_window
w=$(game_window)
focus "$w"
xdotool key alt+F4
expect_exit 0

# After the full-screen question the game ends with the message box's threads still winding
# down, and in sanitizer builds LeakSanitizer's own thread-stopping tracer now and then crashes
# there ("Tracer caught signal 11"), failing the run with no leak found. These two runs check
# the questions and the exit code; leaks are checked by every other run of the game.
no_leak_check=(env "ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0")

echo "== 1280x1024: F1 without a 640x480 mode, answered Yes"
start_game "$workdir" "${no_leak_check[@]}"
wait_for "game window" has_game_window
focus "$(game_window)"
press F1
wait_for "fullscreen question" has_box "Kovu GL"
import -window root "$shots/question.png"
focus "$(box_window "Kovu GL")"
press Return
wait_for "windowed game window" title_is "$toggled_title"
w=$(game_window)
wait_for "window covering the screen" covers_screen "$w" 1280 1024
not_fullscreen "$w" || fail "fullscreen after choosing windowed"
wait_for "frame after the toggle" shows_a_frame "$w" "$shots/after_yes.png"
focus "$w"
press Escape
expect_exit 0

echo "== 1280x1024: F1 without a 640x480 mode, answered No"
start_game "$workdir" "${no_leak_check[@]}"
wait_for "game window" has_game_window
focus "$(game_window)"
press F1
wait_for "fullscreen question" has_box "Kovu GL"
focus "$(box_window "Kovu GL")"
press Escape
wait_for "closing notice" has_box "ERROR"
import -window root "$shots/closing_notice.png"
has_game_window && fail "game window still open behind the notice"
focus "$(box_window ERROR)"
press Return
expect_exit 0
stop_display

echo "== 640x480x16: F1 to fullscreen and back"
start_display 640x480x16
start_game
wait_for "game window" has_game_window
focus "$(game_window)"
press F1
wait_for "fullscreen game window" title_is "$toggled_title"
w=$(game_window)
wait_for "fullscreen state" is_fullscreen "$w"
wait_for "window covering the screen" covers_screen "$w" 640 480
wait_for "fullscreen frame" shows_a_frame "$w" "$shots/fullscreen.png"
focus "$w"
press F1
wait_for "windowed game window again" sh -c "xdotool search --onlyvisible --pid $game_pid | grep -qvx $w"
w=$(game_window)
wait_for "windowed state" not_fullscreen "$w"
title_is "$toggled_title" || fail "title after the way back"
wait_for "window covering the screen" covers_screen "$w" 640 480
# Keys pressed while a new window is still being prepared are gone before the game looks.
wait_for "frame after the way back" shows_a_frame "$w" "$shots/back_windowed.png"
focus "$w"
press Escape
expect_exit 0

# A held I tilts the camera a little every few frames, so a stuck one turns the whole scene:
# two shots half a second apart then differ in far more than the turning ornament and the
# falling block. Prints the differing pixels.
differing_pixels() {
    local w=$1 name=$2
    import -window "$w" "$shots/$name-a.ppm" 2>/dev/null || return 1
    sleep 0.5
    import -window "$w" "$shots/$name-b.ppm" 2>/dev/null || return 1
    compare -metric AE -fuzz 5% "$shots/$name-a.ppm" "$shots/$name-b.ppm" null: 2>&1 || true
}
max_still_pixels=$((640 * 480 / 20))

echo "== 640x480x16: I held through F1 and let go in the fullscreen window"
start_game
wait_for "game window" has_game_window
w=$(game_window)
wait_for "first frame" shows_a_frame "$w" "$shots/before_hold.png"
focus "$w"
xdotool keydown i
sleep 0.3
press F1
wait_for "fullscreen game window" sh -c "xdotool search --onlyvisible --pid $game_pid | grep -qvx $w"
w=$(game_window)
focus "$w"
sleep 0.3
xdotool keyup i
sleep 0.3
moved=$(differing_pixels "$w" after_hold)
echo "pixels changed in half a second after letting go: $moved (still below $max_still_pixels)"
[ "$moved" -lt "$max_still_pixels" ] || fail "the camera goes on tilting after I was let go"

echo "== 640x480x16: a window over the fullscreen game leaves it up and drawing"
xmessage -name other-window "another program" &
other_pid=$!
started_pids+=("$other_pid")
wait_for "the other window" sh -c "xdotool search --onlyvisible --name other-window"
focus "$(xdotool search --onlyvisible --name other-window | head -n 1)"
sleep 0.5
wm_state_is "$w" Normal || fail "the fullscreen game was minimised when it lost the focus"
wait_for "frames behind the other window" draws_new_frames "$w" "$shots/behind_other.ppm"
kill "$other_pid"

echo "== 640x480x16: taps as scripted input sends them, press and release together"
focus "$w"
xdotool key --delay 0 F1
wait_for "window after a tapped F1" sh -c "xdotool search --onlyvisible --pid $game_pid | grep -qvx $w"
w=$(game_window)
wait_for "windowed state" not_fullscreen "$w"
focus "$w"
xdotool key --delay 0 Escape
expect_exit 0
stop_display
# The brightest a strip at the left edge of the window gets, 0..1, half way down.
left_edge_brightness() {
    convert "$1" -crop 40x200+0+350 +repage -colorspace Gray -format '%[fx:maxima]' info:
}

echo "== 1600x900: the backdrop as the player's settings file asks"
start_display 1600x900x24
config=$(mktemp -d)
mkdir -p "$config/zelvo3d"
for fit in classic wide; do
    printf 'backdrop = %s\n' "$fit" >"$config/zelvo3d/settings.ini"
    start_game "$workdir" env XDG_CONFIG_HOME="$config"
    wait_for "game window" has_game_window
    w=$(game_window)
    wait_for "first frame" shows_a_frame "$w" "$shots/backdrop_$fit.png"
    edge=$(left_edge_brightness "$shots/backdrop_$fit.png")
    echo "backdrop = $fit: brightest at the left edge $edge"
    if [ "$fit" = classic ]; then
        awk "BEGIN { exit !($edge == 0) }" || fail "the classic backdrop reaches the left edge"
    else
        awk "BEGIN { exit !($edge > 0.05) }" || fail "the wide backdrop leaves the left edge black"
    fi
    focus "$w"
    press Escape
    expect_exit 0
done
rm -rf "$config"
stop_display

echo "all window scenarios passed"

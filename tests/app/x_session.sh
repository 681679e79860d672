# shellcheck shell=bash
# Shell helpers for playing the real zelvo3d binary on a private X session: Xvfb with openbox,
# real X input from xdotool, screenshots from ImageMagick. Sourced, not run. The sourcing script
# sets $game (the binary), $workdir (where the game runs by default) and $shots (screenshots),
# and installs `trap stop_started EXIT`. Every wait polls for the event it needs (a window
# mapped, a frame drawn, a box shown, the game gone) and gives up only after x_wait_limit
# seconds: a safety net for a machine busy with other work, never a timing. A message box that
# nobody answers would otherwise hold a test for ever.

# The titles are UTF-8; in the plain C locale xprop would print them as octal escapes.
export LC_ALL=C.UTF-8

x_wait_limit=${ZELVO_X_WAIT_LIMIT:-120}
# shellcheck source=tests/support/private_x.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_x.sh"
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
fail() {
    echo "FAIL: $*" >&2
    import -window root "$shots/failure.png" 2>/dev/null || true
    exit 1
}

# wait_for DESCRIPTION COMMAND...: polls the command until it succeeds.
wait_for() {
    local what=$1
    shift
    local deadline=$((SECONDS + x_wait_limit))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || fail "no $what within ${x_wait_limit}s"
        sleep 0.05
    done
}

# Starts Xvfb with one screen and openbox on it, the one way every X test starts its server.
start_display() {
    private_x_wait_limit=$x_wait_limit
    start_private_x "$1" --window-manager || fail "no private X session"
    started_pids+=("${private_x_pids[@]}")
    private_x_pids=()
    # A key held longer than the repeat delay would press again; on a loaded machine the short
    # holds of press() can last that long, and a second F1 is a second toggle.
    xset r off >/dev/null 2>&1 || true
}

stop_display() { stop_started; }

# start_game [DIR [RUNNER...]]: starts the game in DIR (default $workdir), through RUNNER if
# given (one that ends in exec, so the game keeps its process id).
start_game() {
    local dir=${1:-$workdir}
    shift || true
    (cd "$dir" && exec "$@" "$game") &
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

# Two screenshots a moment apart differ, since the ornament turns every frame: a window that
# only holds a stale picture (what a closed message box left behind, say) does not count. The
# later one, a frame of the game, is kept in FILE.
draws_new_frames() {
    local w=$1 file=$2 earlier="${2%.*}-earlier.ppm" rc=0
    import -window "$w" "$earlier" 2>/dev/null || return 1
    sleep 0.05
    shows_a_frame "$w" "$file" || return 1
    compare -metric AE "$earlier" "$file" null: 2>/dev/null || rc=$?
    [ "$rc" = 1 ]
}

# Presses a key the way a player does, held over a few frames.
press() {
    xdotool keydown "$1"
    sleep 0.1
    xdotool keyup "$1"
}

focus() { timeout "$x_wait_limit" xdotool windowactivate --sync "$1" >/dev/null 2>&1 || fail "could not focus $1"; }

# expect_exit CODE: the game ends by itself with that code.
expect_exit() {
    local code=$1 deadline=$((SECONDS + x_wait_limit)) rc=0
    while kill -0 "$game_pid" 2>/dev/null; do
        [ $SECONDS -lt $deadline ] || fail "game still running after ${x_wait_limit}s"
        sleep 0.05
    done
    wait "$game_pid" || rc=$?
    [ "$rc" = "$code" ] || fail "exit code $rc, expected $code"
}

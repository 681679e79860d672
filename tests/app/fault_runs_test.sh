#!/usr/bin/env bash
# Runs the real zelvo3d binary through the faults a player's machine can throw at it, on a
# private 640x480x16 Xvfb screen (so F1 really changes the display mode): fifty F1 toggles in a
# row with the resident memory printed after the first and the last, every picture missing,
# broken pictures answered in their "Error" boxes, things at picture paths that are no file, and
# a picture folder without permission.
# After each the game must still be drawing and end on Escape with exit code 0. One run plays one
# of these scenarios, each a ctest of its own:
#   toggles no_pictures truncated_picture empty_picture garbage_picture garbage_first_picture
#   no_regular_file unreadable_folder
# Usage: fault_runs_test.sh GAME_BINARY SOURCE_DIR SHOT_DIR SCENARIO
set -euo pipefail

game=$(realpath "$1") # it also runs from scratch folders
workdir=$2 # holds the shipped picture and picture1 folders
scenario=${4:?usage: fault_runs_test.sh GAME_BINARY SOURCE_DIR SHOT_DIR SCENARIO}
shots=$3/$scenario
mkdir -p "$shots"

# shellcheck source=tests/app/x_session.sh
source "$(dirname "$0")/x_session.sh"

# In a sanitizer build, freed memory held back to catch late use would count as growth; a small
# hold keeps the memory figures about the game.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=32"

scratch=$(mktemp -d)
chmod 755 "$scratch" # the unprivileged run below must be able to enter it
cleanup() {
    stop_started
    chmod -R u+rwX "$scratch" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

toggles=50 # F1 presses in a row
# Memory may grow a little as the graphics libraries warm up; a leak of one window, context,
# texture set or mesh list set per toggle shows as far more than this over fifty toggles.
max_growth_percent=50
max_growth_kib=$((100 * 1024))

now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }

# "VmRSS VmHWM" of the game in KiB.
memory_kib() { awk '/^VmRSS:/ {r = $2} /^VmHWM:/ {h = $2} END {print r, h}' "/proc/$game_pid/status"; }

# A window of the game other than the one given: the toggle has made its new window.
has_new_window() {
    local w
    w=$(game_window)
    [ -n "$w" ] && [ "$w" != "$1" ]
}

# pixel_is FILE X Y R G B: the pixel is that colour, give or take the rounding of a 16-bit
# screen.
pixel_is() {
    local file=$1 x=$2 y=$3 rgb
    rgb=$(convert "$file" -format "%[fx:int(255*p{$x,$y}.r+0.5)] %[fx:int(255*p{$x,$y}.g+0.5)] %[fx:int(255*p{$x,$y}.b+0.5)]" info:)
    awk -v got="$rgb" -v want="$4 $5 $6" 'BEGIN {
        split(got, g, " "); split(want, w, " ")
        for (i = 1; i <= 3; i++) if (g[i] - w[i] > 8 || w[i] - g[i] > 8) exit 1
    }' || {
        echo "pixel ($x,$y) of $file is $rgb, expected $4 $5 $6" >&2
        return 1
    }
}

# Holds Y long enough for the keyboard throttle to step the texture variant, then looks.
shows_untextured_after_y() {
    local w=$1 file=$2
    xdotool keydown y
    sleep 0.2
    xdotool keyup y
    sleep 0.1
    import -window "$w" "$file" 2>/dev/null || return 1
    [ "$(identify -format '%k' "$file")" -lt 100 ]
}

# The game comes up and draws, in DIR, through RUNNER if given.
start_and_draw() {
    local dir=$1 shot=$2
    shift 2
    start_game "$dir" "$@"
    wait_for "game window" has_game_window
    wait_for "frames" draws_new_frames "$(game_window)" "$shot"
}

# The game is still drawing, and Escape ends it with exit code 0.
still_playing_then_escape() {
    local shot=$1 w
    wait_for "game window" has_game_window
    w=$(game_window)
    wait_for "frames" draws_new_frames "$w" "$shot"
    has_box Error && fail "an unexpected picture message"
    focus "$w"
    press Escape
    expect_exit 0
}

# Each box comes on a display connection of its own, and the X server may hand the next one
# the same window id: a box is answered when its window is gone or sits in another frame.
frame_of() { xwininfo -id "$1" -children 2>/dev/null | awk '/Parent window id/ {print $4}'; }
box_answered() {
    local frame
    frame=$(frame_of "$1")
    [ -z "$frame" ] || [ "$frame" != "$2" ]
}

# answer_boxes COUNT: that many "Error" boxes come one after the other, each answered with
# Return, and no more follow before the game draws.
answer_boxes() {
    local count=$1 name=$2 i box frame
    for ((i = 1; i <= count; i++)); do
        wait_for "picture message $i of $count" has_box Error
        box=$(box_window Error)
        [ "$i" = 1 ] && import -window root "$shots/$name-box.png"
        focus "$box"
        frame=$(frame_of "$box")
        press Return
        wait_for "picture message $i answered" box_answered "$box" "$frame"
    done
}

scratch_copy() {
    rm -rf "${scratch:?}/game"
    mkdir "$scratch/game"
    cp -r "$workdir/picture" "$workdir/picture1" "$scratch/game/"
    chmod -R a+rX "$scratch/game"
}

fault_toggles() {
    echo "== $toggles F1 toggles in a row, each a new window and context"
    started=$(now)
    start_and_draw "$workdir" "$shots/toggle-start.png"
    w=$(game_window)
    for ((i = 1; i <= toggles; i++)); do
        focus "$w"
        press F1
        wait_for "window of toggle $i" has_new_window "$w"
        w=$(game_window)
        if ((i % 2 == 1)); then
            wait_for "fullscreen after toggle $i" is_fullscreen "$w"
        else
            wait_for "windowed after toggle $i" not_fullscreen "$w"
        fi
        # The next F1 follows as soon as the window has the focus, as a player's second press
        # would; every tenth window is watched drawing first (uncompressed shots are quick).
        if ((i == 1 || i % 10 == 0)); then
            wait_for "frames after toggle $i" draws_new_frames "$w" "$shots/toggle.ppm"
        fi
        if ((i == 1)); then
            read -r rss_first hwm_first < <(memory_kib)
            convert "$shots/toggle.ppm" "$shots/toggle-1.png"
        fi
    done
    convert "$shots/toggle.ppm" "$shots/toggle-$toggles.png"
    read -r rss_last hwm_last < <(memory_kib)
    echo "toggles: $toggles in $(since "$started") s"
    echo "after 1 toggle:   VmRSS $((rss_first / 1024)) MiB, VmHWM $((hwm_first / 1024)) MiB"
    echo "after $toggles toggles: VmRSS $((rss_last / 1024)) MiB, VmHWM $((hwm_last / 1024)) MiB"
    growth=$((rss_last - rss_first))
    ((growth <= max_growth_kib && growth * 100 <= rss_first * max_growth_percent)) ||
        fail "resident memory grew by $((growth / 1024)) MiB over $toggles toggles"
    still_playing_then_escape "$shots/toggle-end.png"
}

fault_no_pictures() {
    echo "== every picture missing: no message, the reddish clear colour"
    started=$(now)
    mkdir -p "$scratch/empty"
    start_and_draw "$scratch/empty" "$shots/no-pictures.png"
    # The top-left corner lies outside the backdrop, where only the clear colour shows.
    pixel_is "$shots/no-pictures.png" 2 2 230 51 102 || fail "no reddish clear colour"
    still_playing_then_escape "$shots/no-pictures-end.png"
    echo "no pictures: $(since "$started") s"
}

# broken_picture FILE CONTENT BOXES: the file, what it holds, and how many "Error" boxes the
# load shows (the first picture is read twice).
broken_picture() {
    local file=$1 content=$2 boxes=$3 target name started
    echo "== $file $content: $boxes message(s), answered, then play"
    started=$(now)
    scratch_copy
    target=$scratch/game/$file
    case $content in
    truncated) truncate -s 100 "$target" ;;
    empty) : >"$target" ;;
    garbage) head -c 4096 <(yes 'no picture here') >"$target" ;;
    esac
    name=$(tr '/.' '--' <<<"$file")-$content
    start_game "$scratch/game"
    answer_boxes "$boxes" "$name"
    still_playing_then_escape "$shots/$name.png"
    pixel_is "$shots/$name.png" 2 2 0 0 0 || fail "clear colour not black with pictures loaded"
    echo "$file $content: $(since "$started") s"
}
fault_truncated_picture() { broken_picture picture/5.bmp truncated 1; }
fault_empty_picture() { broken_picture picture/5.bmp empty 1; }
fault_garbage_picture() { broken_picture picture/5.bmp garbage 1; }
fault_garbage_first_picture() { broken_picture picture/1.bmp garbage 2; }

fault_no_regular_file() {
    echo "== a named pipe, a folder and /dev/zero where pictures should be: skipped at once"
    started=$(now)
    scratch_copy
    rm "$scratch/game/picture/5.bmp" "$scratch/game/picture/6.bmp" "$scratch/game/picture1/7.bmp"
    mkfifo "$scratch/game/picture/5.bmp" # nobody ever writes to it
    mkdir "$scratch/game/picture/6.bmp"
    ln -s /dev/zero "$scratch/game/picture1/7.bmp"
    start_and_draw "$scratch/game" "$shots/no-regular-file.png"
    still_playing_then_escape "$shots/no-regular-file-end.png"
    echo "no regular file: $(since "$started") s"
}

fault_unreadable_folder() {
    echo "== picture1 without permission: skipped without a message"
    started=$(now)
    scratch_copy
    chmod 000 "$scratch/game/picture1"
    runner=()
    if [ "$(id -u)" = 0 ] && id -u nobody >/dev/null 2>&1; then
        # Root reads through any permission, so the game runs as an ordinary user.
        runner=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
    fi
    if [ "$(id -u)" = 0 ] && [ ${#runner[@]} = 0 ]; then
        echo "skipped: running as root, and there is no user nobody to run the game as"
        exit 77
    elif "${runner[@]}" test -r "$scratch/game/picture1/1.bmp"; then
        echo "skipped: no user here is refused reading a folder without permission"
        exit 77
    elif ! "${runner[@]}" test -x "$game"; then
        echo "skipped: the unprivileged user cannot run $game"
        exit 77
    else
        start_and_draw "$scratch/game" "$shots/unreadable.png" "${runner[@]}"
        # An unreadable picture is skipped silently; the first folder loads, so the clear colour
        # is black.
        pixel_is "$shots/unreadable.png" 2 2 0 0 0 || fail "clear colour not black"
        # Y steps the texture variant on to those of the second folder, whose surfaces are then
        # drawn untextured: a handful of lit colours instead of hundreds.
        focus "$(game_window)"
        wait_for "untextured variant" shows_untextured_after_y "$(game_window)" "$shots/unreadable-variant.png"
        still_playing_then_escape "$shots/unreadable-end.png"
        echo "unreadable folder: $(since "$started") s"
    fi
}

declare -F "fault_$scenario" >/dev/null || { echo "no fault scenario $scenario" >&2; exit 2; }
start_display 640x480x16
"fault_$scenario"
stop_display
echo "fault run $scenario passed"

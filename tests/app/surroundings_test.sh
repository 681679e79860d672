#!/usr/bin/env bash
# The real zelvo3d binary against what its surroundings hand it, on a private Xvfb screen: a
# controller mapping file that is a named pipe, a folder or far too large (the game reads it
# itself and says in one line that it does not), and one that is fine or missing (not a word);
# last, the X server killed under the running game, which then ends with exit code 0 and one
# line of its own.
# Usage: surroundings_test.sh GAME_BINARY SOURCE_DIR SHOT_DIR
set -euo pipefail

game=$1
source_dir=$2
shots=$3
mkdir -p "$shots"

# shellcheck source=tests/app/x_session.sh
source "$(dirname "$0")/x_session.sh"
scratch=$(mktemp -d)
trap 'stop_started; rm -rf "$scratch"' EXIT

workdir=$scratch/play
mkdir -p "$workdir" "$scratch/config"
for folder in picture picture1; do
    ln -s "$source_dir/$folder" "$workdir/$folder"
done
export XDG_CONFIG_HOME=$scratch/config
export SDL_AUDIODRIVER=dummy

# lines_about PATTERN FILE: how many lines of FILE match.
lines_about() { grep -c -- "$1" "$2" || true; }

# play NAME ENV...: starts the game with ENV, sees it draw, and ends it with Escape and exit
# code 0; its standard error is left in $scratch/NAME.err.
play() {
    local name=$1 w
    shift
    start_game "$workdir" env "$@" 2>"$scratch/$name.err"
    wait_for "game window" has_game_window
    w=$(game_window)
    wait_for "frames" draws_new_frames "$w" "$shots/$name.png"
    focus "$w"
    press Escape
    expect_exit 0
}

first_new=${#started_pids[@]}
start_display 800x600x24
server_pid=${started_pids[first_new]} # the Xvfb, started first

mkfifo "$scratch/pipe.txt" # nobody ever writes to it
mkdir "$scratch/folder.txt"
truncate -s 1G "$scratch/huge.txt"
printf '# a pad of our own\n03000000aaaa0000bbbb000000000000,Test Pad,a:b0,b:b1,platform:Linux,\n' \
    >"$scratch/good.txt"
# name | mapping file | lines about it | what the line says
cases=$(
    cat <<TABLE
pipe   | $scratch/pipe.txt    | 1 | not a regular file
folder | $scratch/folder.txt  | 1 | not a regular file
huge   | $scratch/huge.txt    | 1 | larger than
none   | $scratch/missing.txt | 0 |
good   | $scratch/good.txt    | 0 |
TABLE
)
while IFS='|' read -r name file count says; do
    name=$(xargs <<<"$name")
    file=$(xargs <<<"$file")
    count=$(xargs <<<"$count")
    says=$(sed -e 's/^ *//' -e 's/ *$//' <<<"$says")
    echo "== controller mapping file: $name"
    play "pads-$name" SDL_GAMECONTROLLERCONFIG_FILE="$file"
    err=$scratch/pads-$name.err
    [ "$(lines_about 'controller mappings' "$err")" = "$count" ] ||
        fail "expected $count line(s) about the mappings: $(cat "$err")"
    [ -z "$says" ] || grep -q -- "$says" "$err" || fail "no \"$says\": $(cat "$err")"
done <<<"$cases"
echo "== the X server goes away under the running game"
start_game "$workdir" 2>"$scratch/x-lost.err"
wait_for "game window" has_game_window
wait_for "frames" draws_new_frames "$(game_window)" "$shots/x-lost.png"
kill "$server_pid"
expect_exit 0
# Beside the dummy driver's line about the sound, only the game's one line.
others=$(grep -v 'no sound' "$scratch/x-lost.err" || true)
[ "$(wc -l <<<"$others")" = 1 ] && grep -q 'X server was lost' <<<"$others" ||
    fail "expected one line about the X server: $(cat "$scratch/x-lost.err")"
echo "all surroundings passed"

#!/usr/bin/env bash
# Starts an installed game the way a desktop does, through its launcher and from a working
# directory that holds no pictures, on a private Xvfb screen: its window must come up and draw
# a frame with the pictures on it, and Escape must end it with exit code 0.
# Usage: installed_game_starts.sh LAUNCHER SHOT_DIR [SECONDS]
# SECONDS bounds each wait when it must be longer than the X session's own limit: play.sh may
# build first.
set -euo pipefail

game=$(realpath "$1")
shots=$2
launch=${3:-}
mkdir -p "$shots"
workdir=$(mktemp -d) # somewhere with no picture folders of its own

# shellcheck source=tests/app/x_session.sh
source "$(dirname "$0")/../app/x_session.sh"
cleanup() {
    stop_started
    rm -rf "$workdir"
}
trap cleanup EXIT
[ -z "$launch" ] || [ "$launch" -le "$x_wait_limit" ] || x_wait_limit=$launch

start_display 1024x768x24
start_game "$workdir"
wait_for "game window from $game" has_game_window
w=$(game_window)
# A frame without its pictures is drawn in flat colours; the textured start view has thousands.
textured_frame() {
    import -window "$w" "$shots/installed_start.png" 2>/dev/null &&
        [ "$(identify -format '%k' "$shots/installed_start.png")" -gt 1000 ]
}
wait_for "textured frame (were the pictures found?)" textured_frame
colours=$(identify -format '%k' "$shots/installed_start.png")
focus "$w"
press Escape
expect_exit 0
echo "the installed game started from $workdir and drew $colours colours"

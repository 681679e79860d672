#!/usr/bin/env bash
# "Play with guides" as the desktop entry starts it: zelvo3d --guides on a private Xvfb screen,
# with a settings file of the player's. The landing guide shows in the window (and not without
# the option), F2 still saves its own option, and the file never gains a line for the guides,
# also when F2 makes the file.
# Usage: guides_e2e_test.sh GAME_BINARY WORKING_DIR SHOT_DIR
set -euo pipefail

binary=$(realpath "$1")
workdir=$2
shots=$3
mkdir -p "$shots"

# shellcheck source=tests/app/x_session.sh
source "$(dirname "$0")/x_session.sh"
config=$(mktemp -d)
cleanup() {
    stop_started
    rm -rf "$config"
}
trap cleanup EXIT
mkdir -p "$config/zelvo3d"
file="$config/zelvo3d/settings.ini"
printf '# mine\nmusic = off\n' >"$file"
# start_game runs $game with no arguments; these end in exec, so the game keeps the process id.
printf '#!/bin/sh\nexec "%s" --guides\n' "$binary" >"$config/with_guides"
printf '#!/bin/sh\nexec "%s"\n' "$binary" >"$config/without"
chmod +x "$config/with_guides" "$config/without"

# Pixels of the guide's core colour in a screenshot.
guide_pixels() {
    convert "$1" -fuzz 10% -fill black +opaque '#ffff00' -fill white -opaque '#ffff00' \
        -colorspace gray -format '%[fx:int(mean*w*h+0.5)]' info:
}
shows_guide() {
    import -window "$1" "$shots/with_guides.png" 2>/dev/null &&
        [ "$(guide_pixels "$shots/with_guides.png")" -gt 50 ]
}

start_display 1024x768x24

echo "== without --guides: no guide"
game="$config/without"
start_game "$workdir" env XDG_CONFIG_HOME="$config"
wait_for "game window" has_game_window
w=$(game_window)
wait_for "first frames" draws_new_frames "$w" "$shots/without_guides.png"
plain=$(guide_pixels "$shots/without_guides.png")
[ "$plain" -lt 10 ] || fail "$plain pixels of the guide's colour without --guides"
focus "$w"
press Escape
expect_exit 0

echo "== --guides: the guide shows, F2 saves only its own line"
game="$config/with_guides"
start_game "$workdir" env XDG_CONFIG_HOME="$config"
wait_for "game window" has_game_window
w=$(game_window)
wait_for "the landing guide" shows_guide "$w"
echo "$(guide_pixels "$shots/with_guides.png") pixels of the guide, $plain without --guides"
focus "$w"
press F2
saved() { grep -qx 'effects = off' "$file"; }
wait_for "F2's save" saved
press Escape
expect_exit 0
if grep -Eq '^(guide|keys|counter|language) *=' "$file"; then
    fail "the settings file gained a line of the guides: $(cat "$file")"
fi
grep -qx '# mine' "$file" && grep -qx 'music = off' "$file" || fail "the player's lines went"
echo "the file after the run: $(tr '\n' '|' <"$file")"

echo "== --guides with no settings file yet: F2's save keeps none of the guides"
rm -f "$file"
game="$config/with_guides"
start_game "$workdir" env XDG_CONFIG_HOME="$config"
wait_for "game window" has_game_window
w=$(game_window)
wait_for "the landing guide" shows_guide "$w"
focus "$w"
press F2
saved_anew() { [ -f "$file" ] && grep -qx 'effects = off' "$file"; }
wait_for "F2's save" saved_anew
press Escape
expect_exit 0
if grep -Eqx '(guide = on|keys = responsive|counter = on|language = en)' "$file"; then
    fail "the first save kept the guides of the run: $(cat "$file")"
fi

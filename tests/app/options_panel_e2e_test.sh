#!/usr/bin/env bash
# The options panel in the real game on a private Xvfb screen, with real X input from xdotool:
# Tab holds the game under the panel, the arrows and a mouse click change options, a pressed key
# is bound to an action, each change is in the settings file on disk at once beside the
# player's own lines, and Escape closes the panel without quitting. Every wait is bounded.
# Usage: options_panel_e2e_test.sh GAME_BINARY WORKING_DIR SHOT_DIR
set -euo pipefail

game=$1
workdir=$2
shots=$3
mkdir -p "$shots"

# shellcheck source=tests/app/x_session.sh
source "$(dirname "$0")/x_session.sh"
config=$(mktemp -d)
trap 'stop_started; rm -rf "$config"' EXIT

export XDG_CONFIG_HOME=$config SDL_AUDIODRIVER=dummy
file=$config/zelvo3d/settings.ini
mkdir -p "$config/zelvo3d"
own=$'# the player\'s own\nmusic = off   # quiet evenings'
printf '%s\n' "$own" >"$file"

# The game is held: two screenshots a moment apart are the same, though the ornament turns in
# every frame that plays. The later one is kept in FILE.
holds_still() {
    local w=$1 file=$2 earlier="${2%.*}-earlier.ppm"
    import -window "$w" "$earlier" 2>/dev/null || return 1
    sleep 0.2
    import -window "$w" "$file" 2>/dev/null || return 1
    compare -metric AE "$earlier" "$file" null: >/dev/null 2>&1
}

# The lit row of the panel in a screenshot: "top height" of the longest run of its blue down the
# middle column, no taller than a few rows.
lit_row() {
    local picture=$1 width height
    read -r width height < <(identify -format '%w %h' "$picture")
    convert "$picture" -crop "1x$height+$((width / 2))+0" +repage txt:- | awk -F'[(),: ]+' '
        NR > 1 {
            y = $2; r = $3; g = $4; b = $5
            blue = b > 120 && b - r > 60 && b - g > 40
            if (blue && !inside) { start = y; inside = 1 }
            if (!blue && inside) {
                # A row is a line of letters high; a longer run is something else.
                if (y - start > best && y - start < 100) { best = y - start; top = start }
                inside = 0
            }
        }
        END { if (best > 0) print top, best; else exit 1 }'
}

# The panel is up in a screenshot, kept in FILE.
shows_panel() { import -window "$1" "$2" 2>/dev/null && lit_row "$2" >/dev/null; }
# Its chosen row lies ROWS rows below TOP, a row being HEIGHT high.
chosen_at() {
    local row
    import -window "$1" "$2" 2>/dev/null || return 1
    row=$(lit_row "$2") || return 1
    local moved=$((${row% *} - $3))
    [ "$moved" -gt $(($5 * $4 - $4 / 2)) ] && [ "$moved" -lt $(($5 * $4 + $4 / 2)) ]
}

# The window's picture differs from the one in FILE.
differs_from() {
    import -window "$1" "$2.now.ppm" 2>/dev/null || return 1
    ! compare -metric AE "$2" "$2.now.ppm" null: >/dev/null 2>&1
}
# Presses a key and waits until the panel shows its effect, so that no two presses fall into
# one pass of the game, where the panel would count them once.
press_seen() {
    local before="$shots/before-press.ppm"
    import -window "$1" "$before" 2>/dev/null || fail "no screenshot"
    press "$2"
    wait_for "the panel after $2" differs_from "$1" "$before"
}

has_line() { grep -qx "$1" "$file"; }
keeps_own_lines() { [ "$(head -n 2 "$file")" = "$own" ]; }

start_display 1280x720x24
start_game
wait_for "game window" has_game_window
w=$(game_window)
wait_for "first frame" draws_new_frames "$w" "$shots/playing.png"
focus "$w"

echo "== Tab holds the game under the panel; Down to the guide, Right turns it on"
press Tab
wait_for "the panel" shows_panel "$w" "$shots/panel.png"
wait_for "held picture under the panel" holds_still "$w" "$shots/panel.png"
row=$(lit_row "$shots/panel.png") || fail "no chosen row"
read -r top height <<<"$row"
# Each press waits for its row: two presses in one frame of a loaded machine count once.
for rows in 1 2 3 4 5 6; do
    press Down
    wait_for "row $rows chosen" chosen_at "$w" "$shots/moving.png" "$top" "$height" "$rows"
done
press Right
wait_for "guide = on in the settings file" has_line "guide = on"
keeps_own_lines || fail "the player's own lines changed: $(cat "$file")"

echo "== Escape closes the panel and the game plays on"
press Escape
wait_for "frames again after Escape" draws_new_frames "$w" "$shots/after_escape.png"
kill -0 "$game_pid" 2>/dev/null || fail "Escape with the panel open quit the game"

echo "== a click two rows under the chosen one (the guide) turns the counter on"
press Tab
wait_for "the panel again" shows_panel "$w" "$shots/panel_again.png"
row=$(lit_row "$shots/panel_again.png") || fail "no chosen row"
read -r top height <<<"$row"
middle=$(($(identify -format '%w' "$shots/panel_again.png") / 2))
xdotool mousemove --window "$w" "$middle" $((top + height / 2 + 2 * height)) click 1
wait_for "counter = on in the settings file" has_line "counter = on"
has_line "guide = on" || fail "the guide's line went: $(cat "$file")"
keeps_own_lines || fail "the player's own lines changed: $(cat "$file")"
wait_for "the clicked row chosen" chosen_at "$w" "$shots/clicked.png" "$top" "$height" 2

echo "== ten rows down, turning left: Enter, then Q binds it; Enter, then P swaps with turning right"
for _ in 1 2 3 4 5 6 7 8 9 10; do press_seen "$w" Down; done
press_seen "$w" Return
press q
wait_for "key_turn_left = Q in the settings file" has_line "key_turn_left = Q"
press_seen "$w" Return
press p
wait_for "key_turn_left = P in the settings file" has_line "key_turn_left = P"
has_line "key_turn_right = Q" || fail "turning right did not get Q in exchange: $(cat "$file")"
keeps_own_lines || fail "the player's own lines changed: $(cat "$file")"
echo "== Escape while waiting for a key stops the wait and leaves the panel open"
press_seen "$w" Return
press_seen "$w" Escape
press_seen "$w" Return
press q
wait_for "key_turn_left = Q again in the settings file" has_line "key_turn_left = Q"
has_line "key_turn_right = P" || fail "turning right did not get P back: $(cat "$file")"

echo "== Tab closes it; a right click opens it and another closes it, as Tab does"
press Tab
wait_for "frames again after Tab" draws_new_frames "$w" "$shots/after_tab.png"
xdotool mousemove --window "$w" 20 20 click 3
wait_for "the panel from a right click" shows_panel "$w" "$shots/right_click.png"
xdotool mousemove --window "$w" 20 20 click 3
wait_for "frames again after a second right click" draws_new_frames "$w" "$shots/after_right.png"

echo "== Escape then quits as it always did"
press Escape
expect_exit 0
echo "options panel: every check passed"

#!/usr/bin/env bash
# Plays the real zelvo3d binary with game controllers plugged in while it runs: SDL's virtual
# joysticks inside the game, driven from here through a preloaded library (pad_plug.cpp). The
# texture variant shows the pads at work: Back steps it, and each variant has a sky of its own
# colour in the window's top corner.
# Usage: pad_e2e_test.sh GAME_BINARY PAD_PLUG_LIBRARY WORKING_DIR SHOT_DIR
set -euo pipefail

game=$1
plug_library=$2
workdir=$3
shots=$4
mkdir -p "$shots"

# shellcheck source=tests/app/x_session.sh
source "$(dirname "$0")/x_session.sh"
scratch=$(mktemp -d)
trap 'exec 9>&- 2>/dev/null || true; stop_started; rm -rf "$scratch"' EXIT

start_title='3D Zelvo,апрель 2016'

# The plain joystick's id: virtual bus, any name, vendor 1234, product 5678, the virtual driver.
# Its button 0 is Back.
unknown_mapping='ff000000341200007856000000007600,Zelvo test stick,back:b0,a:b1,leftx:a0,lefty:a1'

# The sky's colour in the window's top left corner, as "R G B". Variants 1 and 2 share the day
# sky; 3 and 4 have skies of their own.
sky_colour() {
    import -window "$(game_window)" "$shots/now.png" 2>/dev/null || return 1
    convert "$shots/now.png" -crop 120x60+8+8 +repage -resize '1x1!' \
        -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}
# sky_differs "R G B": the sky is now clearly another colour than that.
sky_differs() {
    local now r g b r0 g0 b0
    now=$(sky_colour) || return 1
    read -r r g b <<<"$now"
    read -r r0 g0 b0 <<<"$1"
    [ $(((r - r0) ** 2 + (g - g0) ** 2 + (b - b0) ** 2)) -gt 400 ]
}
# Taps a button until the texture variant changes. Each tap is shorter than the frames the
# variant key needs, so no tap steps twice, and the first new sky is one step on. The sky holds
# still while nothing is pressed.
step_variant() {
    local button=$1 what=$2 before taps
    before=$(sky_colour)
    sleep 0.5
    ! sky_differs "$before" || fail "the sky changes colour by itself"
    for ((taps = 1; taps <= 60; taps++)); do
        pad down "$button"
        sleep 0.1
        pad up "$button"
        sleep 0.1
        if sky_differs "$before"; then
            echo "sky $before, then $(sky_colour) after $taps taps"
            return 0
        fi
    done
    fail "no $what"
}

pad() { echo "$*" >&9; }
# The game's user and system time so far, in clock ticks (100 a second).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
every_button=(a b x y back guide start leftstick rightstick leftshoulder rightshoulder
    dpup dpdown dpleft dpright misc1 paddle1 paddle2 paddle3 paddle4 touchpad)
every_axis=(leftx lefty rightx righty lefttrigger righttrigger)
still_running() { kill -0 "$game_pid" 2>/dev/null && title_is "$start_title"; }

echo "== a pad plugged in while the game runs"
start_display 1024x768x24
mkfifo "$scratch/pad"
mkdir -p "$scratch/config"
start_game "$workdir" env LD_PRELOAD="$plug_library" ZELVO_TEST_PAD_FIFO="$scratch/pad" \
    SDL_GAMECONTROLLERCONFIG="$unknown_mapping" XDG_CONFIG_HOME="$scratch/config"
# Opened for reading too, so that it never blocks, even if the library never came to read it.
exec 9<>"$scratch/pad"
wait_for "game window" has_game_window
w=$(game_window)
wait_for "first frame" shows_a_frame "$w" "$shots/first_frame.png"
focus "$w"
sleep 0.5
pad plug
sleep 0.5
step_variant back "another texture variant after Back on the pad"
import -window "$w" "$shots/after_back.png"

echo "== minimised, the pad is not heard; restored, it plays on"
sky=$(sky_colour)
timeout "$x_wait_limit" xdotool windowminimize --sync "$w" || fail "could not minimise"
wait_for "iconic window" wm_state_is "$w" Iconic
# A figure, not a check: what the game costs while it waits minimised with a pad plugged in.
before=$(cpu_ticks)
sleep 2
awk -v ticks=$(($(cpu_ticks) - before)) -v hz="$(getconf CLK_TCK)" \
    'BEGIN { printf "CPU while minimised with a pad plugged in: %.1f %% of one core\n", 100 * ticks / hz / 2 }'

pad down back
sleep 1
pad up back
focus "$w"
wait_for "restored window" wm_state_is "$w" Normal
sleep 0.5
! sky_differs "$sky" || fail "Back on the pad acted while the game was minimised"
step_variant back "another texture variant after Back on the pad, once restored"

echo "== every control at once neither quits nor leaves the window"
for button in "${every_button[@]}"; do pad down "$button"; done
for axis in "${every_axis[@]}"; do pad axis "$axis" 1; done
sleep 1.5
still_running || fail "the game ended or left its window under the pad's controls"
for button in "${every_button[@]}"; do pad up "$button"; done
for axis in "${every_axis[@]}"; do pad axis "$axis" 0; done
sleep 0.3
# Guide was among them and opened the options panel; another press closes it.
pad down guide
sleep 0.3
pad up guide
sleep 0.3
pad unplug
sleep 0.5
still_running || fail "the game ended when the pad was unplugged"

echo "== a joystick SDL does not know, mapped through SDL_GAMECONTROLLERCONFIG"
pad plug-unknown
sleep 0.5
step_variant 0 "another texture variant after Back on the mapped joystick"
import -window "$w" "$shots/mapped_joystick.png"
pad unplug

focus "$w"
press Escape
expect_exit 0
stop_display
echo "all pad scenarios passed"

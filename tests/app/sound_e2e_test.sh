#!/usr/bin/env bash
# The real zelvo3d binary's sound on a private Xvfb screen. SDL's disk audio driver stands in for
# a sound card: it takes the mix in real time and writes it to a file. The game plays silent,
# saying so once, on the dummy driver, on ALSA without a card and on PulseAudio without a server,
# where none of the sound library's own lines show; a loop whose header asks for far too much
# is refused in one line while the game plays on; it writes the first sound after the first
# landing; F2 and F3 switch the effects and the loop and save the choice, keeping the player's
# own lines.
# Usage: sound_e2e_test.sh GAME_BINARY SOURCE_DIR SHOT_DIR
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
mkdir -p "$workdir" "$scratch/config/zelvo3d"
for folder in picture picture1 sound; do
    ln -s "$source_dir/$folder" "$workdir/$folder"
done
settings=$scratch/config/zelvo3d/settings.ini
export XDG_CONFIG_HOME=$scratch/config
# Without the loop the mix is silent until the first event.
printf '# my sound\nmusic = off\n' >"$settings"

# Seconds of 32-bit float stereo at 48 kHz before the first non-zero byte of FILE, or nothing
# while the file holds only silence.
bytes_per_second=$((48000 * 2 * 4))
first_sound_at() {
    local offset
    offset=$(cmp "$1" /dev/zero 2>/dev/null | sed -n -E 's/.* byte ([0-9]+).*/\1/p')
    [ -n "$offset" ] && echo "$((offset / bytes_per_second))"
}
has_sound() { [ -n "$(first_sound_at "$1")" ]; }
setting_is() { grep -qx "$1 = $2" "$settings"; }

start_display 1024x768x24

# play_silent NAME ENV...: starts the game with ENV, waits for a frame and quits it; what it
# wrote to standard error is left in $scratch/NAME.err.
play_silent() {
    local name=$1
    shift
    start_game "$workdir" env "$@" 2>"$scratch/$name.err"
    wait_for "game window" has_game_window
    w=$(game_window)
    wait_for "first frame" shows_a_frame "$w" "$shots/$name.png"
    focus "$w"
    press Escape
    expect_exit 0
}

echo "== dummy driver: silent, one line on standard error, no box"
play_silent dummy SDL_AUDIODRIVER=dummy
[ "$(grep -c 'sound' "$scratch/dummy.err")" = 1 ] ||
    fail "expected one line about the sound: $(cat "$scratch/dummy.err")"

echo "== ALSA with a card that is not there: the game's one line, none of ALSA's own"
play_silent alsa SDL_AUDIODRIVER=alsa AUDIODEV=hw:99
! grep -q '^ALSA lib' "$scratch/alsa.err" || fail "ALSA's own lines: $(cat "$scratch/alsa.err")"
[ "$(grep -c 'no sound' "$scratch/alsa.err")" = 1 ] ||
    fail "expected one line about the sound: $(cat "$scratch/alsa.err")"

# PulseAudio's client library complains on standard error of a HOME that is not an absolute
# path and of a config home that is a file; with no server here it then fails, as without a card.
touch "$scratch/a-file"
mkdir -p "$scratch/home"
pulse_cases=(
    "pulse-relative-home HOME=relative/home"
    "pulse-config-file HOME=$scratch/home XDG_CONFIG_HOME=$scratch/a-file"
)
for case in "${pulse_cases[@]}"; do
    read -r name env_words <<<"$case"
    echo "== $name: the game's own lines only, none of PulseAudio's"
    read -r -a words <<<"$env_words"
    play_silent "$name" SDL_AUDIODRIVER=pulseaudio "${words[@]}"
    err=$scratch/$name.err
    ! grep -v '^zelvo3d: ' "$err" || fail "lines not the game's: $(cat "$err")"
    [ "$(grep -c 'no sound' "$err")" = 1 ] || fail "expected one line about the sound: $(cat "$err")"
done

# A loop whose header asks for 490 MB of floats (20 s of 8 channels at 384 kHz, 65 KB of FLAC
# silence) is refused before a sample is decoded: one line, and the game plays on without it.
if command -v sox >/dev/null; then
    echo "== a sound bomb as the loop: one line, a silent loop, and play"
    bombdir=$scratch/bomb
    mkdir -p "$bombdir/sound" "$scratch/bomb-config"
    ln -s "$source_dir/picture" "$source_dir/picture1" "$bombdir/"
    for effect in "$source_dir"/sound/*.wav; do
        [ "$(basename "$effect")" = ambient_loop.wav ] || ln -s "$effect" "$bombdir/sound/"
    done
    sox -n -D -r 384000 -c 8 -b 16 "$bombdir/sound/ambient_loop.flac" trim 0 20
    saved_workdir=$workdir
    workdir=$bombdir
    # No settings file: the loop is on, as it is by default.
    play_silent bomb SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null \
        XDG_CONFIG_HOME="$scratch/bomb-config"
    workdir=$saved_workdir
    grep -q 'ambient_loop.flac is silent: has a sample rate of 384000 Hz' "$scratch/bomb.err" &&
        [ "$(grep -c 'is silent' "$scratch/bomb.err")" = 1 ] ||
        fail "expected one line about the loop: $(cat "$scratch/bomb.err")"
else
    echo "SKIP: a sound bomb as the loop (needs sox)"
fi

echo "== disk driver: the first sound comes with the first landing"
raw=$scratch/mix.raw
start_game "$workdir" env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$raw" 2>"$scratch/disk.err"
wait_for "game window" has_game_window
w=$(game_window)
focus "$w"
wait_for "audio file" test -s "$raw"
# A block lands about 210 frames (three and a half seconds) after the start, and nothing sounds
# before it. The driver's clock is its own sleeps, which run late on a busy machine, so the mix
# may hold less time than has passed: a second is the margin.
wait_for "sound in the mix" has_sound "$raw"
at=$(first_sound_at "$raw")
[ "$at" -ge 1 ] || fail "sound after ${at}s of mix: sooner than any block can land"
echo "first sound after ${at}s of mix"
! grep -q 'sound' "$scratch/disk.err" || fail "complaint about the sound: $(cat "$scratch/disk.err")"

echo "== F2 and F3 switch the effects and the loop, and the choice is saved"
press F2
wait_for "effects off in the settings" setting_is effects off
# The player edits the file while the game runs, as an editor does: a new file in its place.
{ cat "$settings"; printf 'backdrop = wide # mine\n'; } >"$settings.new"
mv "$settings.new" "$settings"
press F3
wait_for "the loop on in the settings" setting_is music on
setting_is effects off || fail "F3 changed the effects"
grep -qx '# my sound' "$settings" && grep -qx 'backdrop = wide # mine' "$settings" ||
    fail "the player's lines are gone: $(cat "$settings")"
press F2
wait_for "effects on again" setting_is effects on
press Escape
expect_exit 0

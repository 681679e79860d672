#!/usr/bin/env bash
# Instructions per frame of the headless runner at 1280x720, counted by callgrind with llvmpipe
# drawing on the main thread alone. Unlike a time, the count is the same from run to run
# whatever else the machine does, so it shows what a change to the drawing bought. The runs of
# 5 and 25 frames share the start-up; their difference over 20 frames is the frame's cost. The
# first line is the option-less frame; one line follows for each drawing option a player may
# turn on, through a settings file as the game reads it.
#   bash bench/frame_instructions.sh [HEADLESS_RUNNER]
set -euo pipefail
repo_root=$(cd "$(dirname "$0")/.." && pwd)
runner=$(realpath "${1:-$repo_root/build/bench/tools/headless/zelvo3d-headless}")
command -v valgrind >/dev/null || { echo '{"figure":"instructions","error":"needs valgrind"}'; exit 0; }
cd "$repo_root" # the runner reads the pictures from here, as the game does

count() { # FRAMES [RUNNER_ARGS...] -> instructions of the whole run
  local frames=$1
  shift
  LP_NUM_THREADS=0 valgrind --tool=callgrind --callgrind-out-file=/dev/null \
    "$runner" --frames "$frames" "$@" 2>&1 >/dev/null | sed -n -E 's/.*Collected : ([0-9]+).*/\1/p'
}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
names=(none counter guide guide_and_counter)
printf '' >"$out/none.ini"
printf 'counter = on\n' >"$out/counter.ini"
printf 'guide = on\n' >"$out/guide.ini"
printf 'guide = on\ncounter = on\n' >"$out/guide_and_counter.ini"
for name in "${names[@]}"; do
  count 5 --settings "$out/$name.ini" >"$out/$name.short" &
  count 25 --settings "$out/$name.ini" >"$out/$name.long" &
done
wait
for name in "${names[@]}"; do
  short=$(cat "$out/$name.short")
  long=$(cat "$out/$name.long")
  if [ -z "$short" ] || [ -z "$long" ]; then
    echo "{\"figure\":\"instructions\",\"options\":\"$name\",\"error\":\"no result\"}"
  elif [ "$name" = none ]; then
    echo "{\"figure\":\"instructions\",\"size\":\"1280x720\",\"per_frame\":$(((long - short) / 20))}"
  else
    echo "{\"figure\":\"instructions\",\"size\":\"1280x720\",\"options\":\"$name\",\"per_frame\":$(((long - short) / 20))}"
  fi
done

#!/usr/bin/env bash
# Instructions per frame of the headless runner at 1280x720, counted by callgrind with llvmpipe
# drawing on the main thread alone. Unlike a time, the count is the same from run to run
# whatever else the machine does, so it shows what a change to the drawing bought. The runs of
# 5 and 25 frames share the start-up; their difference over 20 frames is the frame's cost.
#   bash bench/frame_instructions.sh [HEADLESS_RUNNER]
set -euo pipefail
repo_root=$(cd "$(dirname "$0")/.." && pwd)
runner=$(realpath "${1:-$repo_root/build/bench/tools/headless/zelvo3d-headless}")
command -v valgrind >/dev/null || { echo '{"figure":"instructions","error":"needs valgrind"}'; exit 0; }
cd "$repo_root" # the runner reads the pictures from here, as the game does

count() { # FRAMES -> instructions of the whole run
  LP_NUM_THREADS=0 valgrind --tool=callgrind --callgrind-out-file=/dev/null \
    "$runner" --frames "$1" 2>&1 >/dev/null | sed -n -E 's/.*Collected : ([0-9]+).*/\1/p'
}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
count 5 >"$out/short" &
count 25 >"$out/long" &
wait
short=$(cat "$out/short")
long=$(cat "$out/long")
if [ -z "$short" ] || [ -z "$long" ]; then
  echo '{"figure":"instructions","error":"no result"}'
  exit 0
fi
echo "{\"figure\":\"instructions\",\"size\":\"1280x720\",\"per_frame\":$(((long - short) / 20))}"

#!/usr/bin/env bash
# Instructions per frame of the headless runner at 1280x720, counted by callgrind with llvmpipe
# drawing on the main thread alone. Unlike a time, the count is the same from run to run
# whatever else the machine does, so it shows what a change to the drawing bought. The runs of
# 5 and 25 frames share the start-up; their difference over 20 frames is the frame's cost. The
# first line is that option-less frame. One line follows for each drawing option a player may
# turn on, through a settings file as the game reads it, beside the option-less frame of the
# same window: over frames 5 to 45, since the first frames' costs move as llvmpipe meets each
# new piece of state and a longer window evens that out.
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
count 25 --settings "$out/none.ini" >"$out/plain.long" &
for name in "${names[@]}"; do
  count 5 --settings "$out/$name.ini" >"$out/$name.short" &
  count 45 --settings "$out/$name.ini" >"$out/$name.long" &
done
wait
per_frame() { # SHORT LONG FRAMES_BETWEEN -> instructions a frame, or nothing
  local short long
  short=$(cat "$1")
  long=$(cat "$2")
  [ -n "$short" ] && [ -n "$long" ] && echo $(((long - short) / $3))
}
plain=$(per_frame "$out/none.short" "$out/plain.long" 20 || true)
if [ -n "$plain" ]; then
  echo "{\"figure\":\"instructions\",\"size\":\"1280x720\",\"per_frame\":$plain}"
else
  echo '{"figure":"instructions","error":"no result"}'
fi
none=$(per_frame "$out/none.short" "$out/none.long" 40 || true)
for name in "${names[@]:1}"; do
  with=$(per_frame "$out/$name.short" "$out/$name.long" 40 || true)
  if [ -z "$with" ] || [ -z "$none" ]; then
    echo "{\"figure\":\"instructions\",\"options\":\"$name\",\"error\":\"no result\"}"
  else
    echo "{\"figure\":\"instructions\",\"size\":\"1280x720\",\"options\":\"$name\",\"frames\":\"5 to 45\",\"per_frame\":$with,\"none_per_frame\":$none}"
  fi
done

#!/usr/bin/env bash
# Runs bench_frame_pacing on a private Xvfb (no vsync there) with openbox, so minimising works.
# Usage: frame_pacing_under_xvfb.sh BENCH_BINARY [SCREEN [BENCH_ARGS...]]
#   (SCREEN defaults to 1280x1024x24). Run it under taskset to limit the CPUs of all its parts.
set -euo pipefail
bench=$1
screen=${2:-1280x1024x24}
shift $(($# < 2 ? $# : 2))
cd "$(dirname "$0")/.." # the game reads its pictures from here

fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "$screen" 3>"$fifo" >/dev/null 2>&1 &
server=$!
wm=
trap 'kill $wm $server 2>/dev/null || true' EXIT
read -r -t 10 number <"$fifo"
rm -f "$fifo"
export DISPLAY=":$number"
fc-cache >/dev/null 2>&1 || true # a font cache left unbuilt keeps openbox from managing windows
openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
echo "screen $screen, display $DISPLAY"
timeout 60 "$bench" "$@"

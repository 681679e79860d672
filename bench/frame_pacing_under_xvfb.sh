#!/usr/bin/env bash
# Runs bench_frame_pacing on a private Xvfb (no vsync there) with openbox, so minimising works.
# Usage: frame_pacing_under_xvfb.sh BENCH_BINARY [SCREEN [BENCH_ARGS...]]
#   (SCREEN defaults to 1280x1024x24). Run it under taskset to limit the CPUs of all its parts.
set -euo pipefail
bench=$1
screen=${2:-1280x1024x24}
shift $(($# < 2 ? $# : 2))
cd "$(dirname "$0")/.." # the game reads its pictures from here

source tests/support/private_x.sh
trap stop_private_x EXIT
start_private_x "$screen" --window-manager
echo "screen $screen, display $DISPLAY" >&2
timeout 60 "$bench" "$@"

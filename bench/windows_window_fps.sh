#!/usr/bin/env bash
# The game's window under Wine beside the Linux window, on one private Xvfb screen of
# 1280x720 with openbox, one after the other in the same run: frames per second and the share
# of a core each takes (bench_frame_pacing's lines, the Linux one first as the floor).
# Usage: windows_window_fps.sh LINUX_BENCH_FRAME_PACING WINDOWS_BENCH_FRAME_PACING.exe
#   Run it under taskset to limit the CPUs of all its parts. WINEPATH finds the DLLs in
#   build/windows-deps (scripts/build-windows-deps.sh).
set -euo pipefail
linux_bench=$(realpath "$1")
windows_bench=$(realpath "$2")
cd "$(dirname "$0")/.." # the game reads its pictures from here
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64)

scratch=$(mktemp -d)
source tests/support/private_x.sh
trap 'stop_private_x; rm -rf "$scratch"' EXIT
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPATH="Z:$(realpath build/windows-deps)/bin"
"$wine" wineboot -i >/dev/null 2>&1 || { echo "no Wine prefix could be made" >&2; exit 1; }
start_private_x 1280x720x24 --window-manager
echo "linux: $(HOME=$scratch XDG_CONFIG_HOME=$scratch timeout 60 "$linux_bench" --playing-only 2>/dev/null | grep '"playing"')"
echo "wine: $(timeout 60 "$wine" "$windows_bench" --playing-only 2>/dev/null | tr -d '\r' | grep '"playing"')"

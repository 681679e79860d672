#!/usr/bin/env bash
# Everything the Windows build is checked by, on this Linux machine: the libraries from
# Debian's sources (cached), a native build for the generators and for the Linux window to
# compare with, the cross build with its tests run under Wine on a private Xvfb screen (logic,
# pictures, settings on a Windows file system, the replays' digests against the committed ones,
# the reference frames), the zip and the installer, the installed game played under Wine, and
# the window's frame rate under Wine beside the Linux window's.
# Each Wine run gets a new prefix in a temporary folder. Prints how long each step took.
# Usage: tests/windows/windows_leg.sh
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
install_missing "${windows_packages[@]}"

cd "$repo_root"
scratch=$(mktemp -d)
# shellcheck source=tests/support/private_x.sh
source "$repo_root/tests/support/private_x.sh"
trap 'stop_private_x; rm -rf "$scratch"' EXIT
step() {
  local started=$SECONDS
  "$@"
  echo "-- $* : $((SECONDS - started)) s"
}

host=$repo_root/build/windows-host
cross=$repo_root/build/windows
step bash "$repo_root/scripts/build-windows-deps.sh"
configure_preset windows-host >/dev/null
step build_preset windows-host --target zelvo3d-meshgen zelvo3d-glyphgen zelvo3d-headless zelvo3d
configure_preset windows >/dev/null
step build_preset windows

start_private_x 1024x768x24
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
step ctest --test-dir "$cross" --output-on-failure -j "$jobs"
/usr/lib/wine/wineserver -k 2>/dev/null || true
stop_private_x
unset WINEPREFIX

# The packages by the command the README gives.
step bash -ev -c "$("$repo_root/scripts/doc-commands.sh" "$repo_root/README.md" windows-packages)"
setup=$(ls "$repo_root"/build/windows-packages/zelvo3d-*-windows-x64-setup.exe)
step bash "$repo_root/tests/windows/installed_game_test.sh" "$setup" "$host/app/zelvo3d" \
  "$scratch/shots"
# Figures, not a test: the window under Wine beside the Linux one.
configure_preset bench >/dev/null
step build_preset bench --target bench_frame_pacing
step bash "$repo_root/bench/windows_window_fps.sh" "$repo_root/build/bench/bench/bench_frame_pacing" \
  "$cross/bench/bench_frame_pacing.exe" || echo "no window figures this run (above: why)"

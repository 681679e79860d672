#!/usr/bin/env bash
# The one way the tests, the benchmarks and the scripts start a private X server: Xvfb on a
# display number it picks itself (so runs side by side never collide), without TCP and without
# resets, waited on until it accepts clients; and, when asked, openbox on it, waited on until it
# manages windows. Every wait gives up only after private_x_wait_limit seconds, a safety net for
# a busy machine.
#
# Run: private_x.sh SCREEN [SERVER OPTIONS...] becomes the server, which writes its display
#   number on standard output once it accepts clients (how the C++ tests start theirs).
# Sourced: start_private_x SCREEN [--window-manager] [SERVER OPTIONS...] exports DISPLAY and
#   adds what it started to private_x_pids, newest last; stop_private_x stops them.

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  screen=${1:?usage: private_x.sh SCREEN [SERVER OPTIONS...]}
  shift
  exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 "$screen" "$@" 2>/dev/null
fi

private_x_script=$(realpath "${BASH_SOURCE[0]}")
private_x_wait_limit=${ZELVO_X_WAIT_LIMIT:-120}
private_x_pids=()

start_private_x() {
  local screen=$1 manager=
  shift
  if [ "${1:-}" = --window-manager ]; then
    manager=1
    shift
  fi
  local fifo number
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  "$private_x_script" "$screen" "$@" >"$fifo" &
  private_x_pids+=($!)
  read -r -t "$private_x_wait_limit" number <"$fifo" || number=
  rm -f "$fifo"
  [ -n "$number" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$number"
  [ -n "$manager" ] || return 0
  # On a machine whose fonts were just installed, apt can leave a font cache unbuilt; openbox
  # then never takes charge of the first window, which stays unmapped. Building the caches
  # first takes a fraction of a second.
  fc-cache >/dev/null 2>&1 || true
  openbox >/dev/null 2>&1 &
  private_x_pids+=($!)
  local deadline=$((SECONDS + private_x_wait_limit))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    [ $SECONDS -lt $deadline ] || { echo "openbox did not start" >&2; return 1; }
    sleep 0.05
  done
}

stop_private_x() {
  local i
  for ((i = ${#private_x_pids[@]} - 1; i >= 0; i--)); do
    kill "${private_x_pids[i]}" 2>/dev/null || true
    wait "${private_x_pids[i]}" 2>/dev/null || true
  done
  private_x_pids=()
}

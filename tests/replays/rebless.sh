#!/usr/bin/env bash
# Re-blesses the replay digests after a deliberate change of behaviour: plays every timeline with
# the given build's headless runner (with NAME.settings beside a timeline as its settings file),
# prints what changed in each digest, and writes the new ones.
# Usage: tests/replays/rebless.sh [BUILD_DIR] [NAME...]   (default build/release, every replay)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
shift || true
runner="$build/tools/headless/zelvo3d-headless"
[ -x "$runner" ] || { echo "no runner at $runner: build first" >&2; exit 2; }

names=("$@")
if [ ${#names[@]} = 0 ]; then
  for t in "$here"/*.timeline; do names+=("$(basename "$t" .timeline)"); done
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
cd "$root" # the pictures are read from here, as the game reads them
for name in "${names[@]}"; do
  timeline="$here/$name.timeline"
  frames=$(sed -n -E 's/^# frames ([0-9]+)$/\1/p' "$timeline" | head -n 1)
  settings=()
  [ -f "$here/$name.settings" ] && settings=(--settings "$here/$name.settings")
  "$runner" --frames "$frames" --logic-only --timeline "$timeline" "${settings[@]}" --digest "$out"
  digest="$here/$name.json"
  if [ -f "$digest" ] && cmp -s "$digest" "$out"; then
    echo "$name: unchanged"
  elif [ -f "$digest" ]; then
    echo "$name: changed"
    awk -f "$here/digest_changes.awk" "$digest" "$out"
    cp "$out" "$digest"
  else
    echo "$name: new digest"
    cp "$out" "$digest"
  fi
done

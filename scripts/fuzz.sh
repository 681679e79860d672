#!/usr/bin/env bash
# Fuzzes the picture decoder for a bounded time: fuzz.sh BUILD_DIR SECONDS.
# Starts from the decoder's case table as seed corpus, prints how many inputs ran, and fails
# when the fuzzer finds a crash, a sanitizer report, a leak or a hang.
set -euo pipefail
build_dir=${1:?usage: fuzz.sh BUILD_DIR SECONDS}
seconds=${2:?usage: fuzz.sh BUILD_DIR SECONDS}
fuzzer=$build_dir/tests/pictures/bmp_decoder_fuzzer
seeds=$build_dir/tests/pictures/bmp_seed_writer
if [ ! -x "$fuzzer" ]; then
  echo "no fuzzer in $build_dir (configure with clang and -DZELVO_FUZZ=ON); skipped"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/findings"
"$seeds" "$work/corpus"
status=0
# Inputs up to 4 KiB reach every header, palette and run-length path; larger ones only slow
# the search down.
"$fuzzer" "$work/corpus" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/findings/" \
  >"$work/log" 2>&1 || status=$?
executed=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$' || true)
echo "picture decoder fuzzing: ${executed:-0} inputs in $seconds s"
if [ "$status" != 0 ] || [ -n "$(ls -A "$work/findings")" ]; then
  tail -n 60 "$work/log"
  for finding in "$work/findings"/*; do
    [ -e "$finding" ] && echo "finding: $(basename "$finding") ($(od -An -tx1 "$finding" | head -c 400))"
  done
  echo "the fuzzer found a fault"
  exit 1
fi
grep -E '^#[0-9]+.*(DONE|pulse)' "$work/log" | tail -n 1 || true

#!/usr/bin/env bash
# Fuzzes every parser of a file the game reads, for a bounded time: fuzz.sh BUILD_DIR SECONDS.
# The picture decoder gets SECONDS, each smaller parser a share of it. Each starts from a seed
# corpus, prints how many inputs ran, and fails when the fuzzer finds a crash, a sanitizer
# report, a leak or a hang.
set -euo pipefail
build_dir=${1:?usage: fuzz.sh BUILD_DIR SECONDS}
seconds=${2:?usage: fuzz.sh BUILD_DIR SECONDS}
repo_root=$(cd "$(dirname "$0")/.." && pwd)
# Leaks inside the system's libraries are theirs, not the game's (see tests/lsan.supp).
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$repo_root/tests/lsan.supp:print_suppressions=0}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# fuzz_one NAME FUZZER SECONDS MAX_LEN SEED_COMMAND...: the seed command fills the corpus folder
# given as its last argument.
fuzz_one() {
  local name=$1 fuzzer=$2 time=$3 max_len=$4
  shift 4
  if [ ! -x "$fuzzer" ]; then
    echo "no $name fuzzer in $build_dir (configure with clang and -DZELVO_FUZZ=ON); skipped"
    return 0
  fi
  local dir=$work/$name
  mkdir -p "$dir/corpus" "$dir/findings"
  "$@" "$dir/corpus"
  local status=0
  "$fuzzer" "$dir/corpus" -max_total_time="$time" -max_len="$max_len" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$dir/findings/" \
    >"$dir/log" 2>&1 || status=$?
  local executed
  executed=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir/log" | grep -o '[0-9]*$' || true)
  echo "$name fuzzing: ${executed:-0} inputs in $time s"
  if [ "$status" != 0 ] || [ -n "$(ls -A "$dir/findings")" ]; then
    tail -n 60 "$dir/log"
    local finding
    for finding in "$dir/findings"/*; do
      [ -e "$finding" ] && echo "finding: $(basename "$finding") ($(od -An -tx1 "$finding" | head -c 400))"
    done
    echo "the $name fuzzer found a fault"
    return 1
  fi
}

copy_seeds() { cp "$1"/* "$2"/; }

failed=0
# Inputs up to 4 KiB reach every header, palette and run-length path of a picture; larger ones
# only slow the search down.
fuzz_one "picture decoder" "$build_dir/tests/pictures/bmp_decoder_fuzzer" "$seconds" 4096 \
  "$build_dir/tests/pictures/bmp_seed_writer" || failed=1
fuzz_one "settings file" "$build_dir/tests/settings/settings_fuzzer" $((seconds / 4 + 1)) 2048 \
  copy_seeds "$repo_root/tests/settings/seeds" || failed=1
# Sound files up to 16 KiB reach every chunk of a WAV header and the first pages of FLAC and Ogg.
fuzz_one "sound decoder" "$build_dir/tests/audio/sound_decoder_fuzzer" $((seconds / 2 + 1)) 16384 \
  "$build_dir/tests/audio/sound_seed_writer" || failed=1
# Lines of lettering are short; 512 bytes hold every way UTF-8 can go wrong many times over.
fuzz_one "lettering" "$build_dir/tests/render/screen_text_fuzzer" $((seconds / 8 + 1)) 512 \
  copy_seeds "$repo_root/tests/render/text_seeds" || failed=1
exit $failed

#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: a g++ release build and a clang build
# under AddressSanitizer and UndefinedBehaviorSanitizer, then a bounded fuzzing run of the
# picture decoder.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_missing "${build_packages[@]}" "${test_packages[@]}"
log=$(mktemp)
trap 'rm -f "$log"' EXIT

echo "== g++ release build and tests"
configure_and_build "$repo_root/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=g++ -DCMAKE_C_COMPILER=gcc
ctest --test-dir "$repo_root/build/release" --output-on-failure -j "$jobs" | tee -a "$log"

echo "== clang build and tests under ASan and UBSan"
configure_and_build "$repo_root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DZELVO_SANITIZE=ON \
  -DZELVO_BENCH=OFF -DZELVO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_C_COMPILER=clang-14
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$repo_root/tests/lsan.supp:print_suppressions=0
ctest --test-dir "$repo_root/build/sanitize" --output-on-failure -j "$jobs" | tee -a "$log"

echo "== fuzzing the picture decoder for a bounded minute"
"$repo_root/scripts/fuzz.sh" "$repo_root/build/sanitize" 60

# Both builds' counts in one closing line.
passed=0
failed=0
while read -r p f; do
  passed=$((passed + p))
  failed=$((failed + f))
done < <(sed -n -E 's/^[0-9]+% tests passed, ([0-9]+) tests failed out of ([0-9]+).*/\2 \1/p' "$log" |
  awk '{print $1 - $2, $2}')
echo "tests: $passed passed, $failed failed"

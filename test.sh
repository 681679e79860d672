#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: a g++ release build and a clang build
# under AddressSanitizer and UndefinedBehaviorSanitizer, a bounded fuzzing run of the parsers of
# the files the game reads, then every other command the README gives, as written, on a fresh
# clone: the install, play.sh, the tools and the Debian package. Every leg runs and reports
# even when an earlier one failed; the line of counts always closes the run, which fails if any
# leg did.
set -uo pipefail
source "$(dirname "$0")/scripts/common.sh"

logs=$(mktemp -d)
fresh_clone=$(mktemp -d)
trap 'rm -rf "$logs" "$fresh_clone"' EXIT
failed_legs=()
legs=0

# leg NAME COMMAND...: runs one leg in a subshell that stops at its first failing command, and
# notes its exit code beside its output.
leg() {
  local name=$1 log
  shift
  legs=$((legs + 1))
  log=$logs/$(printf '%02d' "$legs").log
  echo "== $name"
  local started=$SECONDS
  (
    set -e
    "$@"
  ) 2>&1 | tee "$log"
  local rc=${PIPESTATUS[0]}
  echo "$rc" >"$log.rc"
  if [ "$rc" != 0 ]; then
    failed_legs+=("$name")
    echo "== $name: FAILED (exit code $rc) after $((SECONDS - started)) s"
  else
    echo "== $name: passed in $((SECONDS - started)) s"
  fi
}

install_packages() {
  install_missing "${build_packages[@]}" "${test_packages[@]}" "${package_packages[@]}"
  install_clang_runtime
}

release_tests() {
  configure_and_build "$repo_root/build/release" -DCMAKE_BUILD_TYPE=Release -DZELVO_WERROR=ON \
    -DBUILD_TESTING=ON -DZELVO_BENCH=ON -DCMAKE_CXX_COMPILER=g++ -DCMAKE_C_COMPILER=gcc
  ctest --test-dir "$repo_root/build/release" --output-on-failure -j "$jobs"
}

sanitize_tests() {
  configure_and_build "$repo_root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DZELVO_SANITIZE=ON \
    -DZELVO_WERROR=ON -DBUILD_TESTING=ON -DZELVO_BENCH=OFF -DZELVO_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions=$repo_root/tests/lsan.supp:print_suppressions=0
  ctest --test-dir "$repo_root/build/sanitize" --output-on-failure -j "$jobs"
}

# The fuzzers come from the sanitizer build; without them (a failed build) this leg fails too.
fuzz_parsers() {
  [ -x "$repo_root/build/sanitize/tests/pictures/bmp_decoder_fuzzer" ] ||
    { echo "no fuzzers: the sanitizer build did not make them"; return 1; }
  "$repo_root/scripts/fuzz.sh" "$repo_root/build/sanitize" 60
}

# The README's own commands under a heading, as written: the first indented block after it,
# without sudo.
readme_commands() {
  awk -v heading="### $1" -v tools="## $1" '
    $0 == heading || $0 == tools { under = 1; next }
    under && /^#/ { exit }
    under && /^    [^ ]/ { print substr($0, 5); found = 1; next }
    under && found { exit }
  ' "$repo_root/README.md" "$repo_root/docs/maintaining.md" | grep -v '^sudo '
}

# runs_as_written HEADING: runs each of those commands in the fresh clone.
runs_as_written() {
  local commands
  commands=$(readme_commands "$1")
  [ -n "$commands" ] || { echo "no commands under \"$1\" in the README"; return 1; }
  cd "$fresh_clone/zelvo3d"
  while read -r command; do
    echo "\$ $command"
    bash -ec "$command" </dev/null
  done <<<"$commands"
}

# The README's Installing commands on a fresh clone of what is committed, with a scratch home
# for the ~/.local install; then the installed launcher must start the game.
readme_install() {
  git clone -q "$repo_root" "$fresh_clone/zelvo3d"
  mkdir "$fresh_clone/home"
  (HOME=$fresh_clone/home CMAKE_BUILD_PARALLEL_LEVEL=$jobs runs_as_written Installing)
  bash "$repo_root/tests/packaging/installed_game_starts.sh" \
    "$fresh_clone/home/.local/bin/zelvo3d" "$fresh_clone/shots"
}

# play.sh as a player runs it, after the Installing commands have used the same build folder;
# its window must come up and draw from the clone's pictures.
play_script() {
  bash "$repo_root/tests/packaging/installed_game_starts.sh" "$fresh_clone/zelvo3d/play.sh" \
    "$fresh_clone/play-shots" 600
}

# The README's concrete tool commands (those without placeholders), with the tools on the path
# as the README puts them there, on the fresh clone's build; the pictures and sounds they make
# must be the committed ones.
readme_tools() {
  cd "$fresh_clone/zelvo3d"
  eval "$(readme_commands "Tools")"
  local commands
  commands=$(grep -o '`zelvo3d-[^`]*`' README.md docs/*.md | cut -d: -f2- | tr -d '`' |
    grep -v -E '\[|\b[A-Z]+\b|^zelvo3d-[a-z]+$' | sort -u)
  [ -n "$commands" ] || { echo "no tool commands in the README"; return 1; }
  while read -r command; do
    echo "\$ $command"
    bash -ec "$command" </dev/null >/dev/null
  done <<<"$commands"
  git diff --stat --exit-code -- picture picture1 sound
}

# The README's package command on the same clone; lintian must find nothing to warn of, and the
# unpacked package must start from anywhere. Installing it with dpkg is the fresh-machine check.
debian_package() {
  [ -d "$fresh_clone/zelvo3d" ] || git clone -q "$repo_root" "$fresh_clone/zelvo3d"
  (runs_as_written "A Debian package")
  local deb
  deb=$(ls "$fresh_clone"/zelvo3d/build/deb/zelvo3d_*_*.deb)
  lintian --fail-on error,warning --info "$deb"
  dpkg-deb -f "$deb" Package Version Architecture Section Maintainer Depends
  [ "$(dpkg-deb -f "$deb" Section)" = games ]
  dpkg-deb -f "$deb" Depends | grep -q libsdl2
  dpkg-deb -x "$deb" "$fresh_clone/unpacked"
  bash "$repo_root/tests/packaging/installed_game_starts.sh" \
    "$fresh_clone/unpacked/usr/games/zelvo3d" "$fresh_clone/package-shots"
}

leg "installing what is missing" install_packages
leg "g++ release build and tests" release_tests
leg "clang build and tests under ASan and UBSan" sanitize_tests
leg "fuzzing the file parsers for a bounded time" fuzz_parsers
leg "the README's install on a fresh clone" readme_install
leg "play.sh on the fresh clone" play_script
leg "the README's tool commands on the fresh clone" readme_tools
leg "the Debian package" debian_package

# One closing line: both builds' ctest counts, and each leg outside ctest as one check. A leg
# that fails before its ctest could report (a build error) counts as one failure.
passed=0
failed=0
skipped=0
for log in "$logs"/*.log; do
  rc=$(cat "$log.rc")
  summary=$(sed -n -E 's/^[0-9]+% tests passed, ([0-9]+) tests failed out of ([0-9]+).*/\1 \2/p' "$log")
  if [ -n "$summary" ]; then
    read -r f total <<<"$summary"
    s=$(grep -c -E '^[[:space:]]*[0-9]+ - .* \(Skipped\)$' "$log")
    passed=$((passed + total - f - s))
    failed=$((failed + f))
    skipped=$((skipped + s))
    [ "$rc" = 0 ] || [ "$f" != 0 ] || failed=$((failed + 1))
  elif [ "$rc" = 0 ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
  fi
done
for name in "${failed_legs[@]}"; do
  echo "failed leg: $name"
done
echo "tests: $passed passed, $failed failed, $skipped skipped"
[ ${#failed_legs[@]} = 0 ]

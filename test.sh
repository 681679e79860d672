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
  install_missing "${build_packages[@]}" "${test_packages[@]}" "${package_packages[@]}" \
    "${windows_packages[@]}"
  install_clang_runtime
}

release_tests() {
  configure_and_build test-release
  (cd "$repo_root" && ctest --preset test-release -j "$jobs")
}

# The sanitizers' options are the test preset's.
sanitize_tests() {
  configure_and_build sanitize
  (cd "$repo_root" && ctest --preset sanitize -j "$jobs")
}

# The fuzzers come from the sanitizer build; without them (a failed build) this leg fails too.
fuzz_parsers() {
  [ -x "$repo_root/build/sanitize/tests/pictures/bmp_decoder_fuzzer" ] ||
    { echo "no fuzzers: the sanitizer build did not make them"; return 1; }
  "$repo_root/scripts/fuzz.sh" "$repo_root/build/sanitize" 60
}

# runs_as_written FILE NAME...: runs those command blocks of a document (README.md or one in
# docs/) in the fresh clone, each as one script, as a reader pastes it into a shell.
runs_as_written() {
  local file=$1 block
  shift
  cd "$fresh_clone/zelvo3d"
  for name in "$@"; do
    block=$("$repo_root/scripts/doc-commands.sh" "$file" "$name")
    echo "\$ # the block \"$name\" of $file"
    bash -ev -c "$block" </dev/null
  done
}

# The README's Installing commands on a fresh clone of what is committed, with a scratch home
# for the ~/.local install; then the installed launcher must start the game.
readme_install() {
  git clone -q "$repo_root" "$fresh_clone/zelvo3d"
  mkdir "$fresh_clone/home"
  (HOME=$fresh_clone/home runs_as_written README.md packages build install-home)
  bash "$repo_root/tests/packaging/installed_game_starts.sh" \
    "$fresh_clone/home/.local/bin/zelvo3d" "$fresh_clone/shots"
}

# play.sh as a player runs it, after the Installing commands have used the same build folder;
# its window must come up and draw from the clone's pictures.
play_script() {
  bash "$repo_root/tests/packaging/installed_game_starts.sh" "$fresh_clone/zelvo3d/play.sh" \
    "$fresh_clone/play-shots" 600
}

# The maintainers' tool commands, with the tools on the path as docs/maintaining.md puts them
# there, and the count docs/behaviour.md gives, on the fresh clone's build; the pictures and
# sounds they make must be the committed ones, and nothing they write may land in the tree.
readme_tools() {
  (runs_as_written docs/maintaining.md tools)
  (runs_as_written docs/behaviour.md rings-broken-at-deal)
  cd "$fresh_clone/zelvo3d"
  git status --porcelain --untracked-files=all -- . ':!build' | grep . && return 1
  return 0
}

# The README's package command on the same clone; lintian must find nothing to warn of, and the
# unpacked package must start from anywhere. Installing it with dpkg is the fresh-machine check.
debian_package() {
  [ -d "$fresh_clone/zelvo3d" ] || git clone -q "$repo_root" "$fresh_clone/zelvo3d"
  (runs_as_written README.md package)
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
leg "the maintainers' tool commands on the fresh clone" readme_tools
leg "the Debian package" debian_package
leg "the Windows build, its packages and tests under Wine" bash "$repo_root/tests/windows/windows_leg.sh"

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

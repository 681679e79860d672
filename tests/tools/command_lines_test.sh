#!/usr/bin/env bash
# Every tool's command line, as a maintainer meets it: -h and --help print the usage on
# standard output and end with 0, wherever they stand, and are never taken for a file or a
# folder; unknown options and bad words end with a message on standard error and exit status 2.
# Runs in a scratch folder, which must hold nothing afterwards.
# Usage: command_lines_test.sh NAME=PATH...
set -uo pipefail

declare -A tool
for pair in "$@"; do
    tool[${pair%%=*}]=${pair#*=}
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
mkdir folder
printf '1 click\n' >folder/timeline.txt
head -c $((10 << 20)) /dev/zero | tr '\0' 'y' >huge.txt
printf '1 down \001\000\033[2J\n' >binary.txt
mkfifo pipe.bmp # opening it for reading without O_NONBLOCK waits for a writer for ever

# tool | arguments | exit status | stream that must match (out or err) | pattern
cases=$(
    cat <<'TABLE'
artgen    | --help                          | 0 | out | ^Usage: zelvo3d-artgen
artgen    | -h                              | 0 | out | ^Usage: zelvo3d-artgen
artgen    | out --help                      | 0 | out | ^Usage: zelvo3d-artgen
artgen    | --contact-sheet --help out.png  | 0 | out | ^Usage: zelvo3d-artgen
artgen    | --paint out                     | 2 | err | unknown option --paint
artgen    |                                 | 2 | err | expected one OUT_DIR
artgen    | a b                             | 2 | err | expected one OUT_DIR
artgen    | --contact-sheet folder          | 2 | err | --contact-sheet takes DIR and OUT.png
bmpcheck  | --help                          | 0 | out | ^Usage: zelvo3d-bmpcheck
bmpcheck  | picture.bmp -h                  | 0 | out | ^Usage: zelvo3d-bmpcheck
bmpcheck  | --verbose picture.bmp           | 2 | err | unknown option --verbose
bmpcheck  |                                 | 2 | err | expected FILE
bmpcheck  | a b c                           | 2 | err | expected FILE
bmpcheck  | folder                          | 1 | out | ^folder: .*the game skips it without a message$
bmpcheck  | /dev/zero                       | 1 | out | ^/dev/zero: .*the game skips it without a message$
bmpcheck  | pipe.bmp                        | 1 | out | ^pipe.bmp: .*the game skips it without a message$
bmpcheck  | missing.bmp                     | 1 | out | ^missing.bmp: .*the game skips it without a message$
headless  | --help                          | 0 | out | ^Usage: zelvo3d-headless
headless  | -h                              | 0 | out | ^Usage: zelvo3d-headless
headless  | --frames 3 --timeline --help    | 0 | out | ^Usage: zelvo3d-headless
headless  | --frames 3 --digest -h          | 0 | out | ^Usage: zelvo3d-headless
headless  | --frames 3 --window             | 2 | err | unknown option --window
headless  | --frames 3 --timeline folder    | 2 | err | timeline folder is not a file
headless  | --frames 3 --timeline missing   | 2 | err | timeline missing is not a file
headless  | --frames 3 --timeline huge.txt  | 2 | err | found "yyyyyyyyyyyyyyyyyyyyyyyy"\.\.\.$
headless  | --frames 3 --timeline binary.txt | 2 | err | unknown key "\\x01\\x00\\x1b\[2J"
headless  | --icon i.png --icon-size 8      | 2 | err | --icon-size takes 16..256
meshgen   | --help                          | 0 | out | ^Usage: zelvo3d-meshgen
meshgen   | --fonts -h                      | 0 | out | ^Usage: zelvo3d-meshgen
meshgen   | --fonts f --colour red          | 2 | err | unknown option --colour
meshgen   | --fonts f --detail 1 --set s --namespace n | 2 | err | --out is required
meshgen   | --fonts f --detail x --set s --namespace n --out o | 2 | err | --detail takes a whole number
meshgen   | --fonts                         | 2 | err | --fonts needs a value
meshview  | --help                          | 0 | out | ^Usage: zelvo3d-meshview
meshview  | shots -h                        | 0 | out | ^Usage: zelvo3d-meshview
meshview  | shots                           | 2 | err | expected shots DIR
meshview  | compare 640x480 many            | 2 | err | FRAMES takes a whole number
meshview  | compare big                     | 2 | err | compare takes WIDTHxHEIGHT
meshview  | --shots out                     | 2 | err | unknown option --shots
soak      | --help                          | 0 | out | ^Usage: zelvo3d-soak
soak      | --frames 10 -h                  | 0 | out | ^Usage: zelvo3d-soak
soak      | --frames 10x                    | 2 | err | --frames takes a whole number from 1
soak      | --seed                          | 2 | err | --seed takes a whole number from 1
soak      | --speed 3                       | 2 | err | unknown option --speed
autoplay  | --help                          | 0 | out | ^Usage: zelvo3d-autoplay
autoplay  | -h                              | 0 | out | ^Scripts:
autoplay  | --fast                          | 2 | err | unknown option --fast
autoplay  | no-such-script                  | 2 | err | expected one SCRIPT of:
soundgen  | --help                          | 0 | out | ^Usage: zelvo3d-soundgen
soundgen  | out -h                          | 0 | out | ^Usage: zelvo3d-soundgen
soundgen  | --loud out                      | 2 | err | unknown option --loud
soundgen  |                                 | 2 | err | expected one FOLDER
soundgen  | a b                             | 2 | err | expected one FOLDER
TABLE
)

failures=0
while IFS='|' read -r name arguments status stream pattern; do
    name=$(xargs <<<"$name")
    status=$(xargs <<<"$status")
    stream=$(xargs <<<"$stream")
    pattern=$(sed -e 's/^ *//' -e 's/ *$//' <<<"$pattern")
    read -r -a words <<<"$arguments"
    rc=0
    "${tool[$name]}" "${words[@]}" >out.txt 2>err.txt || rc=$?
    if [ "$rc" != "$status" ] || ! grep -qE -- "$pattern" "$stream.txt"; then
        echo "FAIL: zelvo3d-$name$arguments: exit status $rc (expected $status)," \
            "$stream has no match for: $pattern"
        head -c 400 out.txt err.txt
        failures=$((failures + 1))
    fi
    # A refusal is short, and quotes no raw control byte from what it was given.
    if [ "$(wc -c <err.txt)" -gt 400 ] || LC_ALL=C grep -q '[[:cntrl:]]' <(tr -d '\n' <err.txt); then
        echo "FAIL: zelvo3d-$name$arguments: standard error is long or holds control bytes"
        failures=$((failures + 1))
    fi
    rm -f out.txt err.txt
done <<<"$cases"

# Nothing was painted, decoded or generated: no "--help", "-h" or "out" folder, no icon.
left=$(ls -A | grep -v -x -e folder -e huge.txt -e binary.txt -e pipe.bmp)
if [ -n "$left" ]; then
    echo "FAIL: the tools left files behind: $left"
    failures=$((failures + 1))
fi
echo "$(wc -l <<<"$cases") command lines, $failures failures"
[ "$failures" = 0 ]

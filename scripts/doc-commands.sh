#!/usr/bin/env bash
# Prints one command block of a document as a reader copies it: the fenced block right after
# the line `<!-- commands: NAME -->`, either at the margin or indented alike inside a list item
# (the block's own indentation is taken off). test.sh, the README's package test and the
# fresh-machine check read the documents' commands only through this, so they run what the
# documents say.
#   scripts/doc-commands.sh FILE NAME
set -euo pipefail
file=${1:?usage: doc-commands.sh FILE NAME}
name=${2:?usage: doc-commands.sh FILE NAME}
awk -v marker="<!-- commands: $name -->" '
  function trimmed(line) { sub(/^ +/, "", line); return line }
  state == 0 && trimmed($0) == marker { state = 1; next }
  state == 1 && trimmed($0) ~ /^```/ { indent = index($0, "`") - 1; state = 2; next }
  state == 1 { exit }
  state == 2 && trimmed($0) ~ /^```/ { state = 3; exit }
  state == 2 { print substr($0, indent + 1) }
  END { exit state == 3 ? 0 : 1 }
' "$file" || { echo "no block after <!-- commands: $name --> in $file" >&2; exit 1; }

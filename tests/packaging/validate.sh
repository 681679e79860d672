#!/bin/sh
# Runs one validator over an installed file and fails on anything it reports, warnings too;
# reports itself skipped (ctest's code 77) where the validator is not installed.
#   validate.sh desktop|metainfo|manpage FILE
kind=$1
file=$2
case $kind in
desktop) set -- desktop-file-validate "$file" ;;
metainfo) set -- appstreamcli validate --no-net --no-color "$file" ;;
manpage) set -- man --warnings -E UTF-8 -l "$file" ;;
*) echo "unknown kind $kind" >&2; exit 2 ;;
esac
command -v "$1" >/dev/null 2>&1 || { echo "skipped: $1 is not installed"; exit 77; }
# man writes the page to standard output and its complaints to standard error.
complaints=$(LC_ALL=C.UTF-8 MANWIDTH=80 "$@" 2>&1 >/dev/null) || { echo "$complaints"; "$@"; exit 1; }
if [ "$kind" = desktop ] || [ "$kind" = manpage ]; then
    [ -z "$complaints" ] || { echo "$complaints"; exit 1; }
fi
echo "$file: no complaints from $1"

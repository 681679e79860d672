#!/bin/sh
# Runs a test that needs a private X session, or reports it skipped (ctest's code 77) when a
# program it uses is not installed: Xvfb, openbox, xdotool, ImageMagick and the X utilities.
#   if_x_tools.sh PROGRAM... -- TEST_COMMAND...
missing=
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    command -v "$1" >/dev/null 2>&1 || missing="$missing $1"
    shift
done
[ $# -gt 0 ] && shift
if [ -n "$missing" ]; then
    echo "skipped: not installed:$missing"
    exit 77
fi
exec "$@"

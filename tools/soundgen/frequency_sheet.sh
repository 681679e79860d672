#!/usr/bin/env bash
# Draws a spectrogram of every sound in a sound folder and puts them on one sheet:
#   tools/soundgen/frequency_sheet.sh sound docs/sounds/frequency-sheet.png
# Needs sox and ImageMagick's montage.
set -euo pipefail
folder=${1:?usage: frequency_sheet.sh SOUND_FOLDER OUT.png}
out=${2:?usage: frequency_sheet.sh SOUND_FOLDER OUT.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for f in "$folder"/*.wav "$folder"/*.ogg; do
  name=$(basename "${f%.*}")
  if [ "$name" = ambient_loop ]; then
    # The whole minute, to show its slow changes; the effects at a size that shows each strike.
    sox "$f" -n remix - rate 24k spectrogram -x 1200 -y 257 -z 90 -t "$name (60 s)" -o "$work/z_$name.png"
  else
    sox "$f" -n spectrogram -x 400 -y 257 -z 90 -t "$name" -o "$work/$name.png"
  fi
done
montage "$work"/[a-y]*.png -tile 3x -geometry +4+4 -background white "$work/effects.png"
montage "$work/effects.png" "$work"/z_*.png -tile 1x -geometry +0+4 -background white "$out"

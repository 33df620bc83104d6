#!/usr/bin/env bash
# Renders the application icon, org.quindle.Quindle.svg, to the PNGs of the desktop's icon
# theme and to the Windows icon behind MAINICON (quindle.rc):
#
#   make-icons.sh [OUTDIR]
#
# writes OUTDIR/hicolor/<size>x<size>/apps/org.quindle.Quindle.png for every size below and
# OUTDIR/quindle.ico (16, 32, 48 and 256 pixels). OUTDIR is this folder unless given; the
# results here are committed, so that a build needs no renderer. Needs rsvg-convert
# (librsvg2-bin) and ImageMagick's convert.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here}
readonly id=org.quindle.Quindle
readonly sizes=(16 22 24 32 48 64 128 256)
readonly ico_sizes=(16 32 48 256)

for size in "${sizes[@]}"; do
    dir=$out/hicolor/${size}x${size}/apps
    mkdir -p "$dir"
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "$dir/$id.png" "$here/$id.svg"
done

frames=()
for size in "${ico_sizes[@]}"; do
    frames+=("$out/hicolor/${size}x${size}/apps/$id.png")
done
convert "${frames[@]}" -strip "$out/quindle.ico"

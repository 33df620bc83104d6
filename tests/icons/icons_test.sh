#!/usr/bin/env bash
# Checks the committed icons: every PNG of the icon theme is the size its folder says, the
# sizes are the expected ones, the Windows icon holds 16, 32, 48 and 256 pixels, and
# make-icons.sh renders the same pixels again from the SVG.
#
#   icons_test.sh ICONDIR OUTDIR
#
# ICONDIR: app/icons; OUTDIR: where the icons are rendered again (emptied first).
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 ICONDIR OUTDIR" >&2
    exit 2
fi
readonly icons=$1 out=$2
readonly id=org.quindle.Quindle
readonly sizes="16 22 24 32 48 64 128 256"
readonly ico_sizes="16x16 32x32 48x48 256x256"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in identify compare rsvg-convert; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
done

found=()
for dir in "$icons"/hicolor/*/; do
    folder=$(basename "$dir")
    png=$dir/apps/$id.png
    [[ -f $png ]] || fail "no $id.png in hicolor/$folder/apps"
    size=$(identify -format '%wx%h' "$png")
    [[ $size == "$folder" ]] || fail "hicolor/$folder/apps/$id.png is $size"
    found+=("${folder%x*}")
done
[[ $(printf '%s\n' "${found[@]}" | sort -n | xargs) == "$sizes" ]] ||
    fail "icon sizes ${found[*]}, expected $sizes"
echo "icon sizes: $sizes"

frames=$(identify -format '%wx%h ' "$icons/quindle.ico" | xargs)
[[ $frames == "$ico_sizes" ]] || fail "quindle.ico holds $frames, expected $ico_sizes"
echo "quindle.ico: $frames"

rm -rf "$out"
mkdir -p "$out"
bash "$icons/make-icons.sh" "$out"

# The number of pixels that differ between two pictures (0: the same).
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

for size in $sizes; do
    rel=hicolor/${size}x${size}/apps/$id.png
    [[ $(differing "$icons/$rel" "$out/$rel") == 0 ]] ||
        fail "make-icons.sh renders $rel differently: $(differing "$icons/$rel" "$out/$rel") pixels"
done
for ((i = 0; i < 4; i++)); do
    [[ $(differing "$icons/quindle.ico[$i]" "$out/quindle.ico[$i]") == 0 ]] ||
        fail "make-icons.sh renders frame $i of quindle.ico differently"
done
echo "make-icons.sh renders the committed icons again"
echo "PASS"

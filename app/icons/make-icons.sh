#!/usr/bin/env bash
# Draws the application icon with ImageMagick: a corner of the board in the game's colours
# with a White king and a Black man. Writes quindle.png (256x256) and quindle.ico (32x32,
# 16 colours). The results are committed; run again only to change the picture.
set -euo pipefail
cd "$(dirname "$0")"

draw=()
for row in 0 1 2 3; do
    for col in 0 1 2 3; do
        x=$((col * 64)); y=$((row * 64))
        if (( (row + col) % 2 == 0 )); then fill='#ffffff'; else fill='#808080'; fi
        draw+=(-fill "$fill" -draw "rectangle $x,$y $((x + 63)),$((y + 63))")
    done
done
piece() {  # centre x, centre y, fill, outline, king
    local cx=$1 cy=$2 fill=$3 line=$4 king=$5
    draw+=(-stroke "$line" -strokewidth 4 -fill "$fill" -draw "circle $cx,$cy $((cx + 27)),$cy")
    if [ "$king" = yes ]; then
        draw+=(-draw "circle $cx,$cy $((cx + 17)),$cy")
    fi
}
# A highlighted target square: the yellow frame filled with gray.
draw+=(-stroke '#ffff00' -strokewidth 4 -fill '#808080' -draw "rectangle 200,136 247,183")
piece 96 160 '#ffffff' '#000000' yes
piece 160 96 '#000000' '#ffffff' no
piece 32 96 '#000000' '#ffffff' no

convert -size 256x256 xc:'#808080' +antialias "${draw[@]}" -type TrueColor -strip PNG24:quindle.png
convert quindle.png -filter box -resize 32x32 -alpha off -colors 16 -type Palette BMP3:icon32.bmp
convert icon32.bmp -type Palette quindle.ico
rm -f icon32.bmp

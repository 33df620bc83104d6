#!/usr/bin/env bash
# Plays the built program on a screen of double density (QT_SCALE_FACTOR=2) in a real X
# server: the window twice its designed size, the board drawn at the screen's resolution,
# the start position read from a screenshot, a move by mouse and the computer's reply.
#
#   e2e_scale2.sh QUINDLE READ_BOARD OUTDIR
set -euo pipefail

if [[ $# -ne 3 ]]; then
    echo "usage: $0 QUINDLE READ_BOARD OUTDIR" >&2
    exit 2
fi
readonly quindle=$1 reader=$2 out=$3
# shellcheck source=desktop.sh
source "$(dirname "$0")/desktop.sh"

readonly kTitle="Quindle v0.2b"
readonly ratio=2
readonly kBoard=$((400 * ratio))
readonly kMinMixedBlocks=1000 # measured offscreen: 2496 in the start position

for tool in Xvfb xdotool xwininfo import; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
done
rm -rf "$out"
mkdir -p "$out"
trap stop_all EXIT

start_x 1920x1200x24

step "start quindle at QT_SCALE_FACTOR=$ratio"
env -u QT_QPA_PLATFORM QT_SCALE_FACTOR=$ratio "$quindle" </dev/null >"$out/quindle.log" 2>&1 &
app_pid=$!
pids+=("$app_pid")
wait_window "$kTitle"
main=$found
window_geometry "$main"
echo "main window: ${geo_w} x ${geo_h} device pixels at ($geo_x, $geo_y)"
[[ $geo_w -eq $kBoard ]] || fail "the main window is $geo_w pixels wide, not $kBoard"
[[ $geo_h -gt $kBoard ]] || fail "the main window is $geo_h pixels high: no room for a menu bar"
board_x=$geo_x
board_y=$((geo_y + geo_h - kBoard))
xdotool windowfocus --sync "$main"

step "the start position, drawn at the screen's resolution"
wait_board_is "$kStart" "after start-up"
import -window root -crop "${geo_w}x${geo_h}+${geo_x}+${geo_y}" +repage "$out/start-position.png"
blocks=$("$reader" "$out/poll.png" "$board_x" "$board_y" --ratio "$ratio" --blocks |
    sed -n 's/^blocks //p')
echo "two-coloured ${ratio}x${ratio} blocks on the board: $blocks"
((blocks >= kMinMixedBlocks)) ||
    fail "only $blocks two-coloured ${ratio}x${ratio} blocks: the board looks enlarged, not drawn"

step "a person's move 10 -> 14 by mouse, then Black's reply"
square_point 10
xdotool mousemove "$sq_x" "$sq_y" mousedown 1
highlighted=$(with_square "$(with_square "$kStart" 13 '*')" 14 '*')
wait_board_is "$highlighted" "pressed on square 10"
import -window root -crop "${kBoard}x${kBoard}+${board_x}+${board_y}" +repage "$out/pressed.png"
square_point 14
xdotool mousemove "$sq_x" "$sq_y" mouseup 1
moved=$(with_square "$(with_square "$kStart" 10 .)" 14 w)
wait_board_not "$kStart" "$highlighted" "$moved"
expect_one_step "$moved" "$cells" b
import -window root -crop "${kBoard}x${kBoard}+${board_x}+${board_y}" +repage "$out/reply.png"

step "F10 ends the program"
xdotool key F10
expect_exit "$app_pid" "F10"
echo "PASS"

#!/usr/bin/env bash
# Plays the built program on a screen of double density (QT_SCALE_FACTOR=2) in a real X
# server: the window twice its designed size, the board drawn at the screen's resolution,
# the start position read from a screenshot, a move by mouse and the computer's reply.
#
#   e2e_scale2.sh QUINDLE READ_BOARD OUTDIR
set -euo pipefail
# shellcheck source=desktop.sh
source "$(dirname "$0")/desktop.sh"
expect_args 3 "QUINDLE READ_BOARD OUTDIR" "$@"
readonly quindle=$1 reader=$2 out=$3

readonly ratio=2
readonly kMinMixedBlocks=1000 # measured offscreen: 2496 in the start position

prepare Xvfb xdotool xwininfo import
start_x 1920x1200x24

step "start quindle at QT_SCALE_FACTOR=$ratio"
start_quindle scale2 "$quindle" QT_SCALE_FACTOR=$ratio
xdotool windowfocus --sync "$main"

step "the start position, drawn at the screen's resolution"
wait_board_is "$kStart" "after start-up"
import -window root -crop "${win_w}x${win_h}+${win_x}+${win_y}" +repage "$out/start-position.png"
blocks=$("$reader" "$out/poll.png" "$board_x" "$board_y" --ratio "$ratio" --blocks |
    sed -n 's/^blocks //p')
echo "two-coloured ${ratio}x${ratio} blocks on the board: $blocks"
((blocks >= kMinMixedBlocks)) ||
    fail "only $blocks two-coloured ${ratio}x${ratio} blocks: the board looks enlarged, not drawn"

step "a person's move 10 -> 14 by mouse, then Black's reply"
play_10_14 move

step "F10 ends the program"
xdotool key F10
expect_exit "F10"
echo "PASS"

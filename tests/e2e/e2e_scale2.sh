#!/usr/bin/env bash
# Plays the built program on a screen of double density (QT_SCALE_FACTOR=2) in a real X
# server: the window twice its designed size, the board drawn at the screen's resolution,
# the start position read from a screenshot, the pointer on the last device pixel of a
# square and on the first of the next (the cursor read through XPROBE, xprobe.c), a move by
# mouse and the computer's reply.
#
#   e2e_scale2.sh QUINDLE READ_BOARD XPROBE OUTDIR
set -euo pipefail
# shellcheck source=desktop.sh
source "$(dirname "$0")/desktop.sh"
expect_args 4 "QUINDLE READ_BOARD XPROBE OUTDIR" "$@"
readonly quindle=$1 reader=$2 xprobe=$3 out=$4

readonly ratio=2
readonly kMinMixedBlocks=1000 # measured offscreen: 2496 in the start position

prepare Xvfb xdotool xwininfo import
[[ -x $xprobe ]] || fail "no X probe at $xprobe"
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

# The pointer at device pixel ($1, $2) of the board.
pointer_on() { xdotool mousemove "$((board_x + $1))" "$((board_y + $2))"; }

step "the pointer on the last device pixel of the movable man on square 9 and the first beside it"
# Square 9 is column 1, row 3: logical x 40 to 79, y 241 to 280 (rows count up from the
# board's bottom edge), device pixels x 80 to 159, y 482 to 561.
# The X server shows a window's cursor as soon as the pointer enters it; the program changes
# it once it has handled the motion.
pointer_on 300 300
arrow=$("$xprobe" cursor)
pointer_on 159 520
wait_cursor --not "$arrow" "on the last device pixel across of square 9 (159, 520)"
hand=$cursor
pointer_on 160 520
wait_cursor "$arrow" "on the first device pixel of the light square right of 9 (160, 520)"
pointer_on 120 561
wait_cursor "$hand" "on the last device pixel down of square 9 (120, 561)"
pointer_on 120 562
wait_cursor "$arrow" "on the first device pixel of the light square under 9 (120, 562)"
echo "cursors: the hand on square 9's last device pixels, the arrow on the next ones"

step "a person's move 10 -> 14 by mouse, then Black's reply"
play_10_14 move

step "F10 ends the program"
xdotool key F10
expect_exit "F10"
echo "PASS"

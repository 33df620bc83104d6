#!/usr/bin/env bash
# Plays the built program natively on Wayland: a Wayland compositor (weston) runs inside a
# virtual X server, in one X window whose screenshots show the program's windows and through
# which xdotool's pointer and keys reach them. The compositor places the windows itself, so
# the board is found in each screenshot by its picture. The start position, moves by mouse
# with the computer's replies, Preferences and About opened by their menu keys (transient for
# the main window, which the protocol log shows) and closed, and a game between two computer
# players to its "Game over" question, answered Yes, then F10.
#
#   e2e_wayland.sh QUINDLE READ_BOARD OUTDIR
set -euo pipefail
# shellcheck source=desktop.sh
source "$(dirname "$0")/desktop.sh"
expect_args 3 "QUINDLE READ_BOARD OUTDIR" "$@"
readonly quindle=$1 reader=$2 out=$3

readonly ratio=1
readonly kMoves=3          # moves by mouse against the computer
readonly kPlyCap=200       # turns a game between two computer players may take
readonly kWindowPixels=15000 # changed pixels that tell a dialog has opened (About: 258 x 90)
readonly kSettledPixels=500  # changed pixels left once it has closed (the pointer, at most)

prepare Xvfb weston xdotool xwininfo import compare
runtime=$(mktemp -d)
chmod 700 "$runtime"
cleanup() {
    stop_all
    rm -rf "$runtime"
}
trap cleanup EXIT

# ---------------------------------------------------------------- the compositor

start_x 1280x1024x24

# No panel (its launcher would open a terminal) and no animations (a closing window would
# fade out over the board).
cat >"$out/weston.ini" <<'INI'
[shell]
panel-position=none
animation=none
close-animation=none
startup-animation=none
focus-animation=none
INI
readonly socket="quindle-e2e-$$"
step "start weston in the X server"
XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --width=1200 --height=1000 \
    --socket="$socket" --idle-time=0 --config="$out/weston.ini" \
    </dev/null >"$out/weston.log" 2>&1 &
pids+=($!)
# xdotool's search does not list weston's window; the X server's own list does.
start_clock
output=
while in_time && [[ -z $output ]]; do
    output=$(xwininfo -root -children | awk '/"Weston Compositor - screen0"/ { print $1 }')
    [[ -n $output ]] || sleep 0.1
done
[[ -n $output ]] || fail "no weston window within ${kWait} s"
window_geometry "$output"
echo "weston's output: ${geo_w} x ${geo_h} at ($geo_x, $geo_y)"
start_clock
while in_time && [[ ! -S $runtime/$socket ]]; do sleep 0.1; done
[[ -S $runtime/$socket ]] || fail "weston opened no socket $socket"
# Weston's pointer starts in the corner and follows the X pointer's motion from the first
# place it sees it, kept inside the output: a motion to the corner puts both there.
xdotool mousemove "$((geo_x + geo_w / 2))" "$((geo_y + geo_h / 2))"
sleep 0.2
xdotool mousemove "$geo_x" "$geo_y"
sleep 0.2

# ---------------------------------------------------------------- screenshots

# Screenshot $1 and the number of its pixels that differ from screenshot $2: sets $changed.
changed_since() {
    import -window root "$out/$1"
    changed=$(compare -metric AE "$out/$1" "$out/$2" null: 2>&1 || true)
    changed=${changed%% *}
}

# Waits until screenshot $1 differs from screenshot $2 by at least $3 pixels ("more") or by
# at most $3 ("less"), as $4 says; $5 tells what is awaited.
wait_change() {
    start_clock
    while in_time; do
        changed_since "$1" "$2"
        if [[ $4 == more ]]; then ((changed >= $3)) && return; else ((changed <= $3)) && return; fi
        sleep 0.1
    done
    fail "$5: $changed pixels changed"
}

# The place of the board picture, found anywhere in a screenshot: sets board_x, board_y.
find_board() {
    local found_at=
    start_clock
    while in_time; do
        import -window root "$out/find.png"
        found_at=$("$reader" "$out/find.png" --find 2>/dev/null | sed -n 's/^at //p') || true
        [[ -n $found_at ]] && break
        sleep 0.1
    done
    [[ -n $found_at ]] || fail "no board picture on the screen $1"
    read -r board_x board_y <<<"$found_at"
    echo "the board picture lies at ($board_x, $board_y) $1"
}

# The pointer put where weston draws it over the board's top margin only.
park() { xdotool mousemove "$((board_x + 25))" "$((board_y + 8))"; }

# A click in the board's left margin: the window takes the focus, and with the computer to
# move it plays a turn.
click_margin() {
    xdotool mousemove "$((board_x + 20))" "$((board_y + 200))" mousedown 1 mouseup 1
    park
}

# The client area of a dialog $2 x $3 pixels large that screenshot $1 shows over main-only.png:
# the box of the changed pixels, leaving out the main window's title bar (greyed when it loses
# the focus), less the border that Qt's decorations draw around it (as wide at the bottom as
# at the sides); sets dialog_x, dialog_y.
dialog_client() {
    local box w h x y border
    box=$(convert "$out/main-only.png" "$out/$1" -compose difference -composite -threshold 0 \
        -fill black -draw "rectangle $((board_x - 10)),$((board_y - 60)) $((board_x + 410)),$((board_y - 22))" \
        -format '%@' info:)
    IFS='x+' read -r w h x y <<<"$box"
    border=$(((w - $2) / 2))
    ((border >= 0 && h > $3)) || fail "the changed box $box is no dialog of $2 x $3"
    dialog_x=$((x + border))
    dialog_y=$((y + h - border - $3))
}

parent_requests() { grep -c 'xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@' "$out/protocol.log" || true; }

# Opens dialog $1 with Alt+$2 and then key $3, waits until screenshot $4 shows it over
# main-only.png, and checks that the program asked for it to be transient for the main window.
open_dialog() {
    local requests
    requests=$(parent_requests)
    xdotool key "alt+$2"
    sleep 0.3
    xdotool key "$3"
    wait_change "$4" main-only.png "$kWindowPixels" more "no $1 dialog"
    echo "$1 shown: $changed pixels changed"
    (($(parent_requests) > requests)) ||
        fail "$1 opened without a parent window (no xdg_toplevel.set_parent)"
}

# ---------------------------------------------------------------- the program

step "start quindle on Qt's wayland platform"
WAYLAND_DISPLAY=$socket XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    "$quindle" </dev/null >"$out/quindle.log" 2>"$out/protocol.log" &
app_pid=$!
pids+=("$app_pid")
find_board "after start-up"
wait_board_is "$kStart" "after start-up"
click_margin
wait_board_is "$kStart" "after a click in the margin"
import -window root "$out/start-position.png"

step "moves by mouse, each with the computer's reply"
for ((n = 1; n <= kMoves; n++)); do
    before=$cells
    read -r _ from to next after < <("$reader" "$out/poll.png" "$board_x" "$board_y" --play w |
        grep '^play ')
    press "$from"
    start_clock
    while in_time; do
        look poll.png
        [[ ${cells:to-1:1} == '*' ]] && break
        sleep 0.05
    done
    [[ ${cells:to-1:1} == '*' ]] || fail "pressed on square $from: square $to is not highlighted"
    highlighted=$cells
    release "$to"
    park
    if [[ $next == w ]]; then
        wait_board_is "$after" "White's capture $from -> $to, to be continued"
        echo "White $from -> $to, the capture goes on"
        continue
    fi
    wait_board_not "$before" "$highlighted" "$after"
    expect_turn "$after" "$cells" b
    echo "White $from -> $to; Black replied: $after -> $cells"
done
import -window root "$out/after-moves.png"

step "Options > Preferences... (Alt+O, P): both sides Computer - Easy by mouse, OK with Enter"
cp "$out/poll.png" "$out/main-only.png"
open_dialog Preferences o p preferences.png
dialog_client preferences.png "${kPreferencesSize%x*}" "${kPreferencesSize#*x}"
echo "weston placed Preferences' client area at ($dialog_x, $dialog_y), the board being at" \
    "($board_x, $board_y)"
[[ $(shown_levels) == "0 2" ]] || fail "Preferences opened showing the levels $(shown_levels)"
click_at "$(item_x "$kWhiteGroupX")" "$(item_y 1)"
click_at "$(item_x "$kBlackGroupX")" "$(item_y 1)"
park
start_clock
while in_time && [[ $(shown_levels) != "1 1" ]]; do sleep 0.1; done
import -window root "$out/preferences-changed.png"
[[ $(shown_levels) == "1 1" ]] || fail "Preferences shows the levels $(shown_levels) after clicks"
xdotool key Return
wait_change closed.png main-only.png "$kSettledPixels" less "Preferences still shown"
xdotool key F2
wait_board_not "$before" "$kStart"
expect_one_step "$kStart" "$cells" w
echo "F2: White's opening move by the computer"

step "Help > About... (Alt+H, Enter), closed with Enter"
look main-only.png
open_dialog About h Return about.png
xdotool key Return
wait_change closed.png main-only.png "$kSettledPixels" less "About still shown"

step "a game between two computer players, one turn per click in the margin, to Game over"
mover=b
for ((ply = 1; ply <= kPlyCap; ply++)); do
    before=$cells
    cp "$out/poll.png" "$out/last-turn.png"
    read -r _ white_moves black_moves < <("$reader" "$out/poll.png" "$board_x" "$board_y" \
        --moves | grep '^moves ')
    left=$white_moves
    [[ $mover == b ]] && left=$black_moves
    ((left > 0)) || break
    click_margin
    # The turn shows on the board, unless the question it ends with covers the board.
    start_clock
    seen=
    covered=0
    while in_time; do
        look poll.png
        if [[ -n $cells && $cells != *'?'* && $cells != "$before" ]]; then
            [[ $cells == "$seen" ]] && break
            seen=$cells
            continue
        fi
        seen=
        if [[ -z $cells || $cells == *'?'* ]]; then
            changed_since covered.png last-turn.png
            ((changed >= kWindowPixels)) && covered=1 && break
        fi
        sleep 0.05
    done
    if ((covered)); then
        echo "turn $ply ($mover) ended the game: its question covers the board"
        cells=$before
        ply=$((ply + 1))
        break
    fi
    [[ $cells == "$seen" ]] || fail "turn $ply ($mover) did not show on the board"
    echo "turn $ply ($mover): $before -> $cells" >>"$out/turns.log"
    expect_turn "$before" "$cells" "$mover"
    [[ $mover == b ]] && mover=w || mover=b
done
((ply <= kPlyCap)) || fail "no end of the game after $kPlyCap turns"
final=$cells
echo "the game ended after $((ply - 1)) turns"
wait_change game-over.png last-turn.png "$kWindowPixels" more "no \"Game over\" question"
echo "\"Game over\" shown: $changed pixels changed"

step "Yes (the key y) starts a new game: White's opening move is on the board"
xdotool key y
wait_board_not "$final"
expect_one_step "$kStart" "$cells" w
import -window root "$out/new-game.png"

step "F10 ends the program"
xdotool key F10
expect_exit "F10"
echo "PASS"

#!/usr/bin/env bash
# Plays the built program in a real X server as a person would: presses, releases and keys
# through xdotool, and screenshots whose pixels tell the position on the board.
#
#   e2e_test.sh QUINDLE READ_BOARD OUTDIR
#
# QUINDLE: the program; READ_BOARD: the screenshot reader (read_board.cpp); OUTDIR: where
# screenshots and logs are kept (emptied first).
set -euo pipefail

if [[ $# -ne 3 ]]; then
    echo "usage: $0 QUINDLE READ_BOARD OUTDIR" >&2
    exit 2
fi
readonly quindle=$1 reader=$2 out=$3

readonly kTitle="Quindle v0.2b"
readonly kStart="wwwwwwwwwwww........bbbbbbbbbbbb"
readonly kBoard=400 kCell=40
readonly kWait=15        # seconds to wait for any one thing to show
readonly kPlyCap=200     # turns a game between two computer players may take
readonly kScreen=1280x1024x24
# The Preferences dialog: the radio groups' places and the OK button's centre in its client
# area; the centres of the items' radio buttons, measured from its picture, 22 pixels apart
# from 36 pixels below a group's top, 19 pixels right of its left edge.
readonly kWhiteGroupX=17 kBlackGroupX=185 kGroupY=32 kOkCentreX=113 kOkCentreY=188
readonly kItemX=19 kItemY=36 kItemStep=22
readonly kLevels=4 kDotBrightness=128   # four items; a checked one has a dark dot (red < 128)
readonly kGameMenuX=20 kHelpMenuX=125   # the menu bar's "Game" and "Help" from its left
readonly kAboutOkCentreX=129 kAboutOkCentreY=68

fail() {
    echo "FAIL: $*" >&2
    echo "screenshots and logs: $out" >&2
    exit 1
}
step() { echo "--- $*"; }

# A deadline kWait seconds from now, in microseconds; in_time tells whether it is ahead.
start_clock() { deadline=$((${EPOCHREALTIME/./} + kWait * 1000000)); }
in_time() { ((${EPOCHREALTIME/./} < deadline)); }

for tool in Xvfb xdotool xwininfo import; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
done
[[ -x $quindle ]] || fail "no program at $quindle"
[[ -x $reader ]] || fail "no screenshot reader at $reader"

rm -rf "$out"
mkdir -p "$out"

xvfb_pid=
app_pid=
cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    return 0
}
trap cleanup EXIT

# ---------------------------------------------------------------- the X server

start_x() {
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "$kScreen" \
        3>"$out/display" 2>"$out/xvfb.log" </dev/null &
    xvfb_pid=$!
    start_clock
    while in_time; do
        [[ -s $out/display ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended at start-up: $(cat "$out/xvfb.log")"
        sleep 0.1
    done
    [[ -s $out/display ]] || fail "Xvfb gave no display number within ${kWait} s"
    DISPLAY=":$(head -n 1 "$out/display")"
    export DISPLAY
    echo "X display $DISPLAY"
}

# Prints the ids of the visible windows named exactly $1 (search --name is a substring
# regex, and Qt keeps a hidden 1x1 leader window of the same name).
visible_windows() {
    local id
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        [[ $(xdotool getwindowname "$id" 2>/dev/null) == "$1" ]] && echo "$id"
    done
    return 0
}

# Waits for the one visible window named exactly $1 and sets $found to its id.
wait_window() {
    local ids
    start_clock
    while in_time; do
        ids=$(visible_windows "$1")
        if [[ -n $ids ]]; then
            [[ $(wc -w <<<"$ids") -eq 1 ]] || fail "more than one window named \"$1\": $ids"
            found=$ids
            return
        fi
        [[ -n $app_pid ]] && ! kill -0 "$app_pid" 2>/dev/null && fail "quindle ended; no \"$1\""
        sleep 0.1
    done
    fail "no visible window named \"$1\" within ${kWait} s"
}

wait_window_gone() {
    start_clock
    while in_time; do
        [[ -z $(visible_windows "$1") ]] && return
        sleep 0.1
    done
    fail "the window \"$1\" is still shown after ${kWait} s"
}

# Sets geo_x geo_y geo_w geo_h: the window's client origin and size on the screen.
window_geometry() {
    read -r geo_x geo_y geo_w geo_h < <(xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }')
}

focus() { xdotool windowfocus --sync "$1"; }

# ---------------------------------------------------------------- the program

# Starts quindle and finds its main window; sets main, board_x, board_y.
launch() {
    step "start quindle ($1)"
    env -u QT_QPA_PLATFORM "$quindle" </dev/null >"$out/quindle-$1.log" 2>&1 &
    app_pid=$!
    wait_window "$kTitle"
    main=$found
    window_geometry "$main"
    win_x=$geo_x win_y=$geo_y win_w=$geo_w win_h=$geo_h
    [[ $win_w -eq $kBoard ]] || fail "the main window is $win_w pixels wide, not $kBoard"
    [[ $win_h -gt $kBoard ]] || fail "the main window is $win_h pixels high: no room for a menu bar"
    board_x=$win_x
    board_y=$((win_y + win_h - kBoard))
    focus "$main"
}

# Waits until quindle has ended by itself and checks its exit status.
expect_exit() {
    local status=0
    start_clock
    while in_time; do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "quindle still runs ${kWait} s after $1"
    wait "$app_pid" || status=$?
    app_pid=
    [[ $status -eq 0 ]] || fail "quindle ended with status $status after $1"
    echo "quindle ended with status 0 after $1"
}

# ---------------------------------------------------------------- the board

# Screenshot $1 of the whole screen (a .bmp is quicker to write than a .png); sets $cells
# to the position shown, or to the empty string when the board is not (fully) to be seen.
look() {
    import -window root "$out/$1"
    cells=$("$reader" "$out/$1" "$board_x" "$board_y" 2>/dev/null) || cells=
}

# Waits until the board shows a position other than the arguments, the same in two
# screenshots in a row; sets $cells. Returns 1 instead when a "Game over" question shows up.
# A window just mapped shows what lay under it until it paints itself, so a board read
# once the box is there may mix the new position with the old: the box is looked for after
# the screenshot and before its position is believed.
# With --box-open first, the box is open already (off the board) and is not looked for.
wait_board_not() {
    local other differs seen='' box_open=0
    [[ $1 == --box-open ]] && box_open=1 && shift
    start_clock
    while in_time; do
        look poll.bmp
        ((box_open)) || [[ -z $(visible_windows "Game over") ]] || return 1
        differs=0
        if [[ -n $cells ]]; then
            differs=1
            for other in "$@"; do [[ $cells == "$other" ]] && differs=0; done
        fi
        if ((differs)); then
            [[ $cells == "$seen" ]] && return 0
            seen=$cells
            continue
        fi
        seen=
        kill -0 "$app_pid" 2>/dev/null || fail "quindle ended while the board was awaited"
        sleep 0.02
    done
    fail "the board still shows ${cells:-no board} after ${kWait} s"
}

# Waits until the board shows position $1 in two screenshots in a row; $2 tells when.
wait_board_is() {
    local seen=
    start_clock
    while in_time; do
        look poll.bmp
        if [[ $cells == "$1" ]]; then
            [[ $seen == "$1" ]] && return
            seen=$cells
            continue
        fi
        seen=
        sleep 0.1
    done
    fail "$2: the board shows ${cells:-no board}, expected $1"
}

# Waits until the board can be read, the same in two screenshots in a row (an uncovered
# part shows what covered it until the window repaints it); keeps the last as $1 and sets
# $cells. $2 tells when.
wait_board_readable() {
    local seen=
    start_clock
    while in_time; do
        look "$1"
        [[ -n $cells && $cells == "$seen" ]] && return
        seen=$cells
        sleep 0.05
    done
    fail "the board cannot be read $2"
}

# Square $1's centre on the screen: sets sq_x, sq_y.
square_point() {
    local row=$((($1 + 3) / 4))
    local column=$((2 * (($1 - 1) % 4 + 1) - row % 2))
    sq_x=$((board_x + kCell * column + kCell / 2))
    sq_y=$((board_y + kBoard - kCell * (row + 1) + kCell / 2))
}

press() {
    square_point "$1"
    xdotool mousemove "$sq_x" "$sq_y" mousedown 1
}

release() {
    square_point "$1"
    xdotool mousemove "$sq_x" "$sq_y" mouseup 1
}

# A click in the board's margin, at one of two corners so that no two clicks in a row
# land on one spot (they would make a double click).
margin_corner=0
click_margin() {
    local offset=$((kCell / 2))
    ((margin_corner)) && offset=$((kBoard - kCell / 2))
    margin_corner=$((1 - margin_corner))
    xdotool mousemove "$((board_x + offset))" "$((board_y + offset))" mousedown 1 mouseup 1
}

# $1 with square $2 set to $3.
with_square() { echo "${1:0:$2-1}$3${1:$2}"; }

# Row of square $1 and its column: sets sq_row, sq_column.
square_coords() {
    sq_row=$((($1 + 3) / 4))
    sq_column=$((2 * (($1 - 1) % 4 + 1) - sq_row % 2))
}

count_of() {
    local pieces=${1//[^$2]/}
    echo "${#pieces}"
}

# Checks that between positions $1 and $2 exactly one man of the kind $3 ('w' or 'b')
# made one step forward and nothing else changed.
expect_one_step() {
    local before=$1 after=$2 man=$3 s from=0 to=0 changes=0
    for ((s = 1; s <= 32; s++)); do
        [[ ${before:s-1:1} == "${after:s-1:1}" ]] && continue
        changes=$((changes + 1))
        [[ ${before:s-1:1} == "$man" && ${after:s-1:1} == . ]] && from=$s
        [[ ${before:s-1:1} == . && ${after:s-1:1} == "$man" ]] && to=$s
    done
    [[ $changes -eq 2 && $from -gt 0 && $to -gt 0 ]] ||
        fail "expected one '$man' man to move: $before -> $after"
    local forward=1
    [[ $man == b ]] && forward=-1
    square_coords "$from"
    local row=$sq_row column=$sq_column
    square_coords "$to"
    [[ $((sq_row - row)) -eq $forward && $(((sq_column - column) ** 2)) -eq 1 ]] ||
        fail "the '$man' man went from square $from to $to: not one step forward"
    echo "'$man' moved $from -> $to"
}

# Checks that one turn of side $3 ("w" or "b") leads from $1 to $2: its pieces keep their
# number, at least one of them moved, and the opponent's pieces did not grow in number.
expect_turn() {
    local before=$1 after=$2 mover=$3 own=wW opponent=bB
    [[ $mover == b ]] && own=bB opponent=wW
    [[ $(count_of "$before" "$own") -eq $(count_of "$after" "$own") ]] ||
        fail "the side to move ($mover) lost or gained pieces in its own turn: $before -> $after"
    [[ $(count_of "$after" "$opponent") -le $(count_of "$before" "$opponent") ]] ||
        fail "the opponent of $mover gained pieces: $before -> $after"
    local s moved=0
    for ((s = 1; s <= 32; s++)); do
        [[ ${before:s-1:1} == [$own] && ${after:s-1:1} != [$own] ]] && moved=1
    done
    [[ $moved -eq 1 ]] || fail "no piece of $mover moved in its turn: $before -> $after"
}

# Plays the White man on $1 to $2 and waits for Black's reply.
play_opening() {
    press "$1"
    release "$2"
    wait_board_not "$kStart" "$(with_square "$kStart" "$2" '*')" \
        "$(with_square "$(with_square "$kStart" "$1" .)" "$2" w)" ||
        fail "\"Game over\" after one move"
}

# ---------------------------------------------------------------- the menu and dialogs

# Options > Preferences... by keyboard; checks that the dialog opens centred over the main
# window showing levels $1 (White) and $2 (Black), then clicks on the items of levels $3 and
# $4, waits for them to show as checked, and clicks on OK.
set_players() {
    menu_keys o p
    wait_window "Preferences"
    expect_centred "$found" Preferences
    [[ $(shown_levels) == "$1 $2" ]] ||
        fail "Preferences opened showing the levels $(shown_levels), not $1 $2"
    click_at "$(item_x "$kWhiteGroupX")" "$(item_y "$3")"
    click_at "$(item_x "$kBlackGroupX")" "$(item_y "$4")"
    start_clock
    while in_time && [[ $(shown_levels) != "$3 $4" ]]; do sleep 0.1; done
    import -window root "$out/preferences.png"
    [[ $(shown_levels) == "$3 $4" ]] ||
        fail "Preferences shows the levels $(shown_levels) after clicks on $3 and $4"
    click_at "$((dialog_x + kOkCentreX))" "$((dialog_y + kOkCentreY))"
    wait_window_gone "Preferences"
    focus "$main"
}

# Checks that dialog $1 (named $2) lies centred over the main window by the outer bounds (with
# no window manager there are no frames); sets dialog_x, dialog_y.
expect_centred() {
    window_geometry "$1"
    dialog_x=$geo_x dialog_y=$geo_y
    local left=$(((win_w - geo_w) / 2 + win_x)) top=$(((win_h - geo_h) / 2 + win_y))
    [[ $dialog_x -eq $left && $dialog_y -eq $top ]] ||
        fail "$2 opened at ($dialog_x, $dialog_y), not centred over the main window: ($left, $top)"
}

# Help > About... with the mouse: the dialog opens centred over the main window, and a click
# on its OK button closes it.
show_about() {
    menu_click "$kHelpMenuX" 1 1
    wait_window "About"
    expect_centred "$found" About
    import -window root "$out/about.png"
    click_at "$((dialog_x + kAboutOkCentreX))" "$((dialog_y + kAboutOkCentreY))"
    wait_window_gone "About"
}

# The screen point of a radio button: x for the group at x = $1 in the dialog, y for item $1.
item_x() { echo "$((dialog_x + $1 + kItemX))"; }
item_y() { echo "$((dialog_y + kGroupY + kItemY + kItemStep * $1))"; }

# The items checked in the White and the Black group, told by the dark dot in the middle of
# a checked radio button: an index, "none" or "several" each.
shown_levels() { echo "$(checked_item "$kWhiteGroupX") $(checked_item "$kBlackGroupX")"; }

checked_item() {
    local i colour checked=()
    for ((i = 0; i < kLevels; i++)); do
        colour=$(import -window root -crop "1x1+$(item_x "$1")+$(item_y "$i")" -depth 8 txt:- |
            grep -o '#[0-9A-F]\{6\}')
        ((16#${colour:1:2} < kDotBrightness)) && checked+=("$i")
    done
    case ${#checked[@]} in
        0) echo none ;;
        1) echo "${checked[0]}" ;;
        *) echo several ;;
    esac
}

click_at() { xdotool mousemove "$1" "$2" mousedown 1 mouseup 1; }

# Waits for a menu popup of quindle's to show; sets $popup to its id.
wait_popup() {
    local id
    popup=
    start_clock
    while in_time && [[ -z $popup ]]; do
        for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
            [[ $id != "$main" ]] && popup=$id
        done
        sleep 0.05
    done
    [[ -n $popup ]] || fail "no menu popup after $1"
}

# Opens the menu whose title lies $1 pixels right of the window's left edge with a click,
# then clicks item $2 of the $3 items of its popup.
menu_click() {
    xdotool mousemove "$((win_x + $1))" "$((win_y + (win_h - kBoard) / 2))" mousedown 1 mouseup 1
    wait_popup "a click on the menu bar at x = $1"
    window_geometry "$popup"
    import -window root "$out/menu.png"
    xdotool mousemove "$((geo_x + geo_w / 2))" "$((geo_y + geo_h * (2 * $2 - 1) / (2 * $3)))" \
        mousedown 1 mouseup 1
}

# Opens a menu with Alt and its access key $1, then presses the item's access key $2.
menu_keys() {
    focus "$main"
    xdotool key "alt+$1"
    wait_popup "Alt+$1"
    xdotool key "$2"
}

# With Black to move and both sides played by the computer, clicks in the margin until the
# "Game over" question shows, each click one turn; then moves the box off the board, reads
# the final position into $cells (screenshot $1.png) and checks that the side to move has
# no move. Sets $box.
play_to_game_over() {
    local ply before mover=b
    for ((ply = 1; ply <= kPlyCap; ply++)); do
        before=$cells
        click_margin
        wait_board_not "$before" || break
        echo "$1 turn $ply ($mover): $before -> $cells" >>"$out/turns.log"
        expect_turn "$before" "$cells" "$mover"
        [[ $mover == b ]] && mover=w || mover=b
    done
    ((ply <= kPlyCap)) || fail "no \"Game over\" after $kPlyCap turns"
    wait_window "Game over"
    box=$found
    window_geometry "$box"
    local screen=${kScreen%x*}
    xdotool windowmove "$box" "$((${screen%x*} - geo_w))" "$((${screen#*x} - geo_h))"
    wait_board_readable "$1.png" "beside the \"Game over\" box"
    # The box may have hidden the last turn, or shown up after it.
    if [[ $cells != "$before" ]]; then
        expect_turn "$before" "$cells" "$mover"
        [[ $mover == b ]] && mover=w || mover=b
        ply=$((ply + 1))
    fi
    local white_moves black_moves
    read -r _ white_moves black_moves < <(
        "$reader" "$out/$1.png" "$board_x" "$board_y" --moves 2>>"$out/reader.log" | tail -n 1)
    echo "game over after $((ply - 1)) turns: $cells;" \
        "legal moves: White $white_moves, Black $black_moves"
    local left=$white_moves
    [[ $mover == b ]] && left=$black_moves
    [[ $left -eq 0 ]] || fail "\"Game over\" while the side to move ($mover) has $left moves"
}

# ---------------------------------------------------------------- scenarios

start_x
launch play

step "the start position after launch"
wait_board_is "$kStart" "after start-up"
import -window root -crop "${win_w}x${win_h}+${win_x}+${win_y}" +repage "$out/start-position.png"

step "a person's move 10 -> 14, then Black's reply"
press 10
highlighted=$(with_square "$(with_square "$kStart" 13 '*')" 14 '*')
wait_board_is "$highlighted" "pressed on square 10"
release 14
moved=$(with_square "$(with_square "$kStart" 10 .)" 14 w)
wait_board_not "$kStart" "$highlighted" "$moved" || fail "\"Game over\" after the first move"
expect_one_step "$moved" "$cells" b

step "F2 sets up the start position"
xdotool key F2
wait_board_is "$kStart" "after F2"

step "Preferences, first shown with White Human and Black Normal: both sides Computer - Easy;" \
    "F2 shows White's opening move"
set_players 0 2 1 1
xdotool key F2
wait_board_not "$kStart" || fail "\"Game over\" after F2"
expect_one_step "$kStart" "$cells" w

step "a game between two computer players, one turn per click in the margin"
play_to_game_over game-1
step "Yes starts a new game: White's opening move is on the board"
final=$cells
focus "$box"
xdotool key y
wait_window_gone "Game over"
wait_board_not "$final" || fail "\"Game over\" again right after Yes"
expect_one_step "$kStart" "$cells" w

step "a second game to its end; F2 with the question open sets up a new game;" \
    "Return answers No and ends the program"
play_to_game_over game-2
final=$cells
focus "$main"
xdotool key F2
wait_board_not --box-open "$final"
expect_one_step "$kStart" "$cells" w
[[ -n $(visible_windows "Game over") ]] || fail "the \"Game over\" box went away on F2"
focus "$box"
xdotool key Return
expect_exit "Return in the question (No is its default button)"

launch menu
step "Help > About..., Game > New and Game > Exit with the mouse"
wait_board_is "$kStart" "after start-up"
play_opening 9 13
show_about
menu_click "$kGameMenuX" 1 2
wait_board_is "$kStart" "after Game > New"
menu_click "$kGameMenuX" 2 2
expect_exit "Game > Exit"

launch keys
step "Game > New with Alt+G, N; F10 ends the program"
wait_board_is "$kStart" "after start-up"
play_opening 11 15
menu_keys g n
wait_board_is "$kStart" "after Alt+G, N"
xdotool key F10
expect_exit "F10"

echo "PASS"

# shellcheck shell=bash disable=SC2154 # $out, $reader, $ratio and dialog_x, dialog_y: the sourcing script
# Shared by the end-to-end scripts (the X11 desktop, a screen of high density, a Wayland
# compositor, the unpacked package, the Windows program under Wine): checks the arguments and
# tools, starts a virtual X server and stops the processes started here by their ids, finds
# the program's windows, reads the board from screenshots, puts the mouse on its squares,
# checks turns, plays a game to its end, and reads the levels that the Preferences dialog
# shows.
# Sourced; the sourcing script sets $out and $reader, $ratio (device pixels to a logical
# pixel) before it reads the board, $poll_shot to name the screenshot the board is polled in
# (poll.png unless set), and $xprobe (xprobe.c) before it reads the cursor.

readonly kTitle="Quindle v0.2b"
readonly kStart="wwwwwwwwwwww........bbbbbbbbbbbb"
readonly kWait=15          # seconds to wait for any one thing to show
readonly kBoard=400 kCell=40 # the board and its squares, in logical pixels

pids=()
app_pid=
app_log=
more_logs=() # further logs that a failure prints, such as an emulator's
fail() {
    echo "FAIL: $*" >&2
    local log
    for log in "$app_log" "${more_logs[@]}"; do
        [[ -n $log && -s $log ]] || continue
        echo "--- $log (its last 40 lines):" >&2
        tail -n 40 "$log" >&2
    done
    echo "screenshots and logs: $out" >&2
    exit 1
}

# Exit status $1 of a process in words: the signal that ended it where there was one.
describe_status() {
    if (($1 > 128)) && kill -l "$(($1 - 128))" >/dev/null 2>&1; then
        echo "status $1 (signal $(($1 - 128)), SIG$(kill -l "$(($1 - 128))"))"
    else
        echo "status $1"
    fi
}

# Fails: quindle ($app_pid) has ended, with the status it ended with; $1 tells when.
fail_ended() {
    local status=0
    wait "$app_pid" 2>/dev/null || status=$?
    forget_pid "$app_pid"
    app_pid=
    fail "quindle ended with $(describe_status "$status") $1"
}
step() { echo "--- $*"; }

# Exits with status 2 and the usage line unless the script got $1 arguments (the rest); $2
# names them.
expect_args() {
    local count=$1 names=$2
    shift 2
    (($# == count)) && return
    echo "usage: $0 $names" >&2
    exit 2
}

# Fails unless every command named is installed, then empties the folder $out.
prepare() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
    done
    rm -rf "$out"
    mkdir -p "$out"
}

# A deadline kWait seconds from now, in microseconds; in_time tells whether it is ahead.
start_clock() { deadline=$((${EPOCHREALTIME/./} + kWait * 1000000)); }
in_time() { ((${EPOCHREALTIME/./} < deadline)); }

# Removes process $1 from those stop_all stops.
forget_pid() {
    local i
    for i in "${!pids[@]}"; do [[ ${pids[i]} == "$1" ]] && unset 'pids[i]'; done
    pids=("${pids[@]}")
}

# Stops every process started here, the last started first, each by its id. Each kill may
# find its process gone already (quindle may have ended by itself).
stop_all() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    pids=()
    return 0
}
trap stop_all EXIT

# Starts Xvfb with screen $1 (WxHxD) on a free display and exports DISPLAY.
start_x() {
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "$1" \
        3>"$out/display" 2>"$out/xvfb.log" </dev/null &
    local xvfb_pid=$!
    pids+=("$xvfb_pid")
    start_clock
    while in_time && [[ ! -s $out/display ]]; do
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended at start-up: $(cat "$out/xvfb.log")"
        sleep 0.1
    done
    [[ -s $out/display ]] || fail "Xvfb gave no display number within ${kWait} s"
    DISPLAY=":$(head -n 1 "$out/display")"
    export DISPLAY
    echo "X display $DISPLAY"
}

# Starts a D-Bus session bus of its own; exports DBUS_SESSION_BUS_ADDRESS.
start_bus() {
    dbus-daemon --session --nofork --nopidfile --print-address=3 \
        3>"$out/bus-address" </dev/null >"$out/bus.log" 2>&1 &
    pids+=($!)
    start_clock
    while in_time && [[ ! -s $out/bus-address ]]; do sleep 0.05; done
    [[ -s $out/bus-address ]] || fail "the D-Bus session bus gave no address within ${kWait} s"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$out/bus-address")
    export DBUS_SESSION_BUS_ADDRESS
}

# Starts Openbox and waits until it manages the screen (it names its check window on the
# root window then).
start_wm() {
    openbox --sm-disable </dev/null >"$out/openbox.log" 2>&1 &
    wm_pid=$!
    pids+=("$wm_pid")
    start_clock
    while in_time; do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        kill -0 "$wm_pid" 2>/dev/null || fail "openbox ended at start-up: $(cat "$out/openbox.log")"
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
        fail "openbox does not manage the screen after ${kWait} s"
    echo "window manager: openbox"
}

stop_wm() {
    kill "$wm_pid"
    wait "$wm_pid" 2>/dev/null || true
    forget_pid "$wm_pid"
    wm_pid=
    echo "window manager stopped"
}

# The functions word of X window $1's _MOTIF_WM_HINTS (flags, functions, decorations, ...).
mwm_functions() { xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.* = [^,]*, \([^,]*\),.*/\1/p'; }

# shellcheck disable=SC2034 # the functions' bits, for the sourcing scripts
readonly kMwmMinimise=0x08 kMwmMaximise=0x10 kMwmClose=0x20

# Prints the ids of the visible X windows named exactly $1 (search --name is a substring
# regex, and Qt keeps a hidden 1x1 leader window of the same name).
visible_windows() {
    local id
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        [[ $(xdotool getwindowname "$id" 2>/dev/null) == "$1" ]] && echo "$id"
    done
    return 0
}

# Waits for the one visible X window named exactly $1 and sets $found to its id.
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
        [[ -n $app_pid ]] && ! kill -0 "$app_pid" 2>/dev/null &&
            fail_ended "before a window \"$1\" showed"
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

# Sets geo_x geo_y geo_w geo_h: the X window's client origin and size on the screen.
window_geometry() {
    read -r geo_x geo_y geo_w geo_h < <(xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }')
}

# Starts program $2 in the X server, without QT_QPA_PLATFORM and with the settings $3...
# (NAME=VALUE), its output in quindle-$1.log; finds its main window and checks that it is the
# board wide with a menu bar above it. The program speaks English, the texts looked for,
# unless the settings give it another locale. Sets app_pid, main, win_x, win_y, win_w, win_h,
# board_x, board_y.
start_quindle() {
    local name=$1 program=$2 size=$((kBoard * ratio))
    shift 2
    app_log=$out/quindle-$name.log
    env -u QT_QPA_PLATFORM -u LANGUAGE LC_ALL=C.UTF-8 "$@" "$program" </dev/null \
        >"$app_log" 2>&1 &
    app_pid=$!
    pids+=("$app_pid")
    wait_window "$kTitle"
    main=$found
    window_geometry "$main"
    win_x=$geo_x win_y=$geo_y win_w=$geo_w win_h=$geo_h
    echo "main window: $win_w x $win_h device pixels at ($win_x, $win_y)"
    [[ $win_w -eq $size ]] || fail "the main window is $win_w pixels wide, not $size"
    [[ $win_h -gt $size ]] || fail "the main window is $win_h pixels high: no room for a menu bar"
    board_x=$win_x
    board_y=$((win_y + win_h - size))
}

# Waits until quindle ($app_pid) has ended by itself with status 0; $1 tells after what.
expect_exit() {
    local status=0
    start_clock
    while in_time && kill -0 "$app_pid" 2>/dev/null; do sleep 0.1; done
    kill -0 "$app_pid" 2>/dev/null && fail "quindle still runs ${kWait} s after $1"
    wait "$app_pid" || status=$?
    forget_pid "$app_pid"
    app_pid=
    [[ $status -eq 0 ]] || fail "quindle ended with $(describe_status "$status") after $1"
    echo "quindle ended with status 0 after $1"
}

# Screenshot $1 of the whole screen; sets $cells to the position shown at board_x, board_y
# (ratio $ratio), with '?' for a square that shows none of the drawings (a window over it,
# or a pointer that a compositor draws over it), or to the empty string when there is no
# board to be seen.
look() {
    import -window root "$out/$1"
    cells=$("$reader" "$out/$1" "$board_x" "$board_y" --ratio "$ratio" 2>/dev/null |
        head -n 1 || true)
}

# Waits until the board shows position $1 in two screenshots in a row; $2 tells when.
wait_board_is() {
    local seen=
    start_clock
    while in_time; do
        look "${poll_shot:-poll.png}"
        if [[ $cells == "$1" ]]; then
            [[ $seen == "$1" ]] && return
            seen=$cells
            continue
        fi
        seen=
        sleep 0.05
    done
    fail "$2: the board shows ${cells:-no board}, expected $1"
}

# Waits until the board shows a readable position other than the arguments, the same in two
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
        look "${poll_shot:-poll.png}"
        ((box_open)) || [[ -z $(visible_windows "Game over") ]] || return 1
        differs=0
        if [[ -n $cells && $cells != *'?'* ]]; then
            differs=1
            for other in "$@"; do [[ $cells == "$other" ]] && differs=0; done
        fi
        if ((differs)); then
            [[ $cells == "$seen" ]] && return 0
            seen=$cells
            continue
        fi
        seen=
        [[ -n $app_pid ]] && ! kill -0 "$app_pid" 2>/dev/null &&
            fail_ended "while the board was awaited"
        sleep 0.02
    done
    fail "the board still shows ${cells:-no board} after ${kWait} s"
}

# Waits until the board can be read, the same in two screenshots in a row (an uncovered
# part shows what covered it until the window repaints it); keeps the last as $1 and sets
# $cells. $2 tells when.
wait_board_readable() {
    local seen=
    start_clock
    while in_time; do
        look "$1"
        [[ -n $cells && $cells != *'?'* && $cells == "$seen" ]] && return
        seen=$cells
        sleep 0.05
    done
    fail "the board cannot be read $2"
}

# Waits until the cursor the X server shows is $1 (or, with --not first, anything but $1);
# sets $cursor to it. $2 tells where.
wait_cursor() {
    local differ=0
    [[ $1 == --not ]] && differ=1 && shift
    start_clock
    while in_time; do
        cursor=$("$xprobe" cursor)
        if ((differ)); then [[ $cursor != "$1" ]] && return; else [[ $cursor == "$1" ]] && return; fi
        sleep 0.05
    done
    fail "$2: the cursor is $cursor"
}

# Row of square $1 and its column: sets sq_row, sq_column.
square_coords() {
    sq_row=$((($1 + 3) / 4))
    sq_column=$((2 * (($1 - 1) % 4 + 1) - sq_row % 2))
}

# Square $1's centre on the screen: sets sq_x, sq_y (device pixels at ratio $ratio).
square_point() {
    square_coords "$1"
    sq_x=$((board_x + ratio * (kCell * sq_column + kCell / 2)))
    sq_y=$((board_y + ratio * (kBoard - kCell * (sq_row + 1) + kCell / 2)))
}

# Moves the pointer to $1, $2: in one jump, or, with $glide set (for a compositor that passes
# on a nested pointer's motion only in small steps), in steps of at most kGlideStep pixels
# with a short pause after each.
readonly kGlideStep=16
pointer_to() {
    if [[ -z ${glide:-} ]]; then
        xdotool mousemove "$1" "$2"
        return
    fi
    local X Y steps i
    eval "$(xdotool getmouselocation --shell | grep -E '^[XY]=')"
    steps=$(((${1} - X) / kGlideStep))
    ((steps < 0)) && steps=$((-steps))
    i=$(((${2} - Y) / kGlideStep))
    ((i < 0)) && i=$((-i))
    ((i > steps)) && steps=$i
    for ((i = 1; i <= steps; i++)); do
        xdotool mousemove "$((X + (${1} - X) * i / (steps + 1)))" "$((Y + (${2} - Y) * i / (steps + 1)))"
        sleep 0.01
    done
    xdotool mousemove "$1" "$2"
    sleep 0.05
}

press() {
    square_point "$1"
    pointer_to "$sq_x" "$sq_y"
    xdotool mousedown 1
}

release() {
    square_point "$1"
    pointer_to "$sq_x" "$sq_y"
    xdotool mouseup 1
}

click_at() {
    pointer_to "$1" "$2"
    xdotool mousedown 1 mouseup 1
}

# $1 with square $2 set to $3.
with_square() { echo "${1:0:$2-1}$3${1:$2}"; }

# The number of pieces of the kinds $2 (a bracket expression's letters) in position $1.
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

# From the start position, a person's move 10 -> 14 by mouse: the press highlights the
# targets 13 and 14, and after the release Black replies with one step; the board is kept
# pressed and after the reply as $1-pressed.png and $1-reply.png. Sets $cells.
play_10_14() {
    local highlighted moved size=$((kBoard * ratio))
    press 10
    highlighted=$(with_square "$(with_square "$kStart" 13 '*')" 14 '*')
    wait_board_is "$highlighted" "pressed on square 10"
    import -window root -crop "${size}x${size}+${board_x}+${board_y}" +repage "$out/$1-pressed.png"
    release 14
    moved=$(with_square "$(with_square "$kStart" 10 .)" 14 w)
    wait_board_not "$kStart" "$highlighted" "$moved" || fail "\"Game over\" after the first move"
    expect_one_step "$moved" "$cells" b
    import -window root -crop "${size}x${size}+${board_x}+${board_y}" +repage "$out/$1-reply.png"
}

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

# Opens a menu with Alt and its access key $1, then presses key $2 in it: the access key of
# an item, or Return for the first one. The main window must have the keyboard already.
menu_keys() {
    xdotool key "alt+$1"
    wait_popup "Alt+$1"
    xdotool key "$2"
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

# With Black to move and both sides played by the computer, clicks in the margin until the
# "Game over" question shows, each click one turn; then moves the box off the board, reads
# the final position into $cells (screenshot $1.png) and checks that the side to move has
# no move. Sets $box. The sourcing script sets kPlyCap (the turns a game may take) and kScreen
# (the screen's WxHxD).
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

# The Preferences dialog, its client area at dialog_x, dialog_y: the radio groups' places in
# it; the centres of the items' radio buttons, measured from its picture, 22 pixels apart from
# 36 pixels below a group's top, 19 pixels right of its left edge.
readonly kWhiteGroupX=17 kBlackGroupX=185 kGroupY=32 kPreferencesSize=356x210
readonly kItemX=19 kItemY=36 kItemStep=22
readonly kLevels=4 kDotBrightness=128 # four items; a checked one has a dark dot (red < 128)

# The screen point of a radio button: x for the group at x = $1 in the dialog, y for item $1.
item_x() { echo "$((dialog_x + $1 + kItemX))"; }
item_y() { echo "$((dialog_y + kGroupY + kItemY + kItemStep * $1))"; }

# The items checked in the White and the Black group, told by the dark dot in the middle of
# a checked radio button: an index, "none" or "several" each; from one screenshot.
shown_levels() {
    local group i points=() reds
    for group in "$kWhiteGroupX" "$kBlackGroupX"; do
        for ((i = 0; i < kLevels; i++)); do
            points+=("$((group + kItemX)),$((kGroupY + kItemY + kItemStep * i))")
        done
    done
    # One line per pixel, "x,y: (red,green,blue) ..."; the red parts of the points wanted.
    reds=$(import -window root -crop "$kPreferencesSize+$dialog_x+$dialog_y" +repage \
        -depth 8 txt:- | awk -v points="${points[*]}" '
        BEGIN { n = split(points, p, " "); for (i = 1; i <= n; i++) wanted[p[i]] = i }
        { at = $1; sub(":", "", at) }
        at in wanted { split($2, rgb, /[(,)]/); red[wanted[at]] = rgb[2] }
        END { for (i = 1; i <= n; i++) printf "%s ", (i in red) ? red[i] : 255 }')
    read -ra reds <<<"$reds"
    echo "$(checked_of "${reds[@]:0:kLevels}") $(checked_of "${reds[@]:kLevels:kLevels}")"
}

# The index of the one dark value among the arguments, "none" or "several".
checked_of() {
    local i=0 red checked=()
    for red in "$@"; do
        ((red < kDotBrightness)) && checked+=("$i")
        i=$((i + 1))
    done
    case ${#checked[@]} in
        0) echo none ;;
        1) echo "${checked[0]}" ;;
        *) echo several ;;
    esac
}

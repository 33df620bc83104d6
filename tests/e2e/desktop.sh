# Shared by the end-to-end scripts of the desktop's variants (a screen of high density, a
# Wayland compositor): a virtual X server, the program started and stopped by its id, and the
# board read from screenshots. Sourced; the sourcing script sets $out, $quindle and $reader.

readonly kStart="wwwwwwwwwwww........bbbbbbbbbbbb"
readonly kWait=15 # seconds to wait for any one thing to show

pids=()
fail() {
    echo "FAIL: $*" >&2
    echo "screenshots and logs: $out" >&2
    exit 1
}
step() { echo "--- $*"; }

# A deadline kWait seconds from now, in microseconds; in_time tells whether it is ahead.
start_clock() { deadline=$((${EPOCHREALTIME/./} + kWait * 1000000)); }
in_time() { ((${EPOCHREALTIME/./} < deadline)); }

# Stops every process started here, the last started first, each by its id.
stop_all() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    pids=()
    return 0
}

# Starts Xvfb with screen $1 (WxHxD) on a free display and exports DISPLAY.
start_x() {
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "$1" \
        3>"$out/display" 2>"$out/xvfb.log" </dev/null &
    pids+=($!)
    start_clock
    while in_time && [[ ! -s $out/display ]]; do sleep 0.1; done
    [[ -s $out/display ]] || fail "Xvfb gave no display number within ${kWait} s"
    DISPLAY=":$(head -n 1 "$out/display")"
    export DISPLAY
    echo "X display $DISPLAY"
}

# Prints the ids of the visible X windows named exactly $1.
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
        sleep 0.1
    done
    fail "no visible window named \"$1\" within ${kWait} s"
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

# Screenshot $1 of the whole screen; sets $cells to the position shown at board_x, board_y
# (ratio $ratio), with '?' for a square that shows none of the drawings (a pointer that the
# compositor draws over it), or to the empty string when there is no board to be seen.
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
        look poll.png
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
# screenshots in a row; sets $cells.
wait_board_not() {
    local other differs seen=
    start_clock
    while in_time; do
        look poll.png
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
        sleep 0.05
    done
    fail "the board still shows ${cells:-no board} after ${kWait} s"
}

# Square $1's centre on the screen: sets sq_x, sq_y (device pixels at ratio $ratio).
square_point() {
    local row=$((($1 + 3) / 4))
    local column=$((2 * (($1 - 1) % 4 + 1) - row % 2))
    sq_x=$((board_x + ratio * (40 * column + 20)))
    sq_y=$((board_y + ratio * (400 - 40 * (row + 1) + 20)))
}

# $1 with square $2 set to $3.
with_square() { echo "${1:0:$2-1}$3${1:$2}"; }

# Checks that between positions $1 and $2 exactly one man of the kind $3 ('w' or 'b')
# moved and nothing else changed.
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
    echo "'$man' moved $from -> $to"
}

# Waits until process $1 has ended by itself with status 0; $2 tells after what.
expect_exit() {
    local status=0 i
    start_clock
    while in_time && kill -0 "$1" 2>/dev/null; do sleep 0.1; done
    kill -0 "$1" 2>/dev/null && fail "quindle still runs ${kWait} s after $2"
    wait "$1" || status=$?
    for i in "${!pids[@]}"; do [[ ${pids[i]} == "$1" ]] && unset 'pids[i]'; done
    pids=("${pids[@]}")
    [[ $status -eq 0 ]] || fail "quindle ended with status $status after $2"
    echo "quindle ended with status 0 after $2"
}

# The number of pieces of the kinds $2 (a bracket expression's letters) in position $1.
count_of() {
    local pieces=${1//[^$2]/}
    echo "${#pieces}"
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

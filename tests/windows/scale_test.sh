#!/usr/bin/env bash
# Tests the zip's program at Windows' display scaling of 125 %, 150 % and 200 % (LogPixels 120,
# 144 and 192 in a fresh Wine prefix), in a virtual X server without a window manager. At each:
# the main window on the screen and as wide as the board at that ratio; the board drawn at
# device resolution exactly as the Linux program draws it at the same ratio
# (QT_SCALE_FACTOR, shown first in the same X server), pixel for pixel; the pointer pressed on
# the last device pixel across of square 10 selects it (its targets 13 and 14 shown) and
# released on the first device pixel across of square 14 moves there, and the computer
# replies.
#
#   scale_test.sh ZIP WINE WINESERVER LINUX_QUINDLE READ_BOARD OUTDIR
#
# ZIP: quindle-<version>-win64.zip; WINE: wine64; WINESERVER: its server; LINUX_QUINDLE,
# READ_BOARD: the program and the screenshot reader of a Linux build; OUTDIR: the scratch
# folder.
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=tests/e2e/desktop.sh source-path=SCRIPTDIR/../..
source "$here/../e2e/desktop.sh"
expect_args 6 "ZIP WINE WINESERVER LINUX_QUINDLE READ_BOARD OUTDIR" "$@"
readonly zip=$1 wine=$2 wineserver=$3 linux_quindle=$4 reader=$5 out=$6
# shellcheck source=tests/windows/wine.sh
source "$here/wine.sh"

readonly kScreenW=1920 kScreenH=1200
prepare unzip Xvfb xdotool xwininfo import compare
[[ -f $zip ]] || fail "no zip at $zip: build it with cmake --build --preset mingw --target package"
[[ -x $linux_quindle && -x $reader ]] ||
    fail "no Linux build at $(dirname "$linux_quindle"): build it with cmake --build --preset dev"
unzip -q "$zip" -d "$out/unpacked"
folder=$out/unpacked/$(basename "$zip" .zip)
start_x "${kScreenW}x${kScreenH}x24"
make_prefix
wine_launcher quindle-windows "$folder/quindle.exe"

# Starts program $2 (named $1 in the logs) with the environment $3...; waits for the main
# window and sets board_x, board_y (its board's top left corner on the screen, below the menu
# bar) and win_x, win_y, win_w, win_h; fails unless the window is on the screen and as wide
# as the board, $size device pixels.
start_at_scale() {
    local name=$1 program=$2
    shift 2
    app_log=$out/quindle-$name.log
    env -u QT_QPA_PLATFORM -u LANGUAGE LC_ALL=C.UTF-8 "$@" "$program" </dev/null \
        >"$app_log" 2>&1 &
    app_pid=$!
    pids+=("$app_pid")
    wait_window "$kTitle"
    window_geometry "$found"
    win_x=$geo_x win_y=$geo_y win_w=$geo_w win_h=$geo_h
    echo "$name: the main window $win_w x $win_h device pixels at ($win_x, $win_y)"
    ((win_w == size)) || fail "$name: the main window is $win_w pixels wide, not $size"
    ((win_h > size)) || fail "$name: the main window is $win_h pixels high: no menu bar"
    ((win_x >= 0 && win_y >= 0 && win_x + win_w <= kScreenW && win_y + win_h <= kScreenH)) ||
        fail "$name: the main window is not on the ${kScreenW} x ${kScreenH} screen"
    board_x=$win_x
    board_y=$((win_y + win_h - size))
}

# Ends the program started last by its process id (the Windows one's prefix with it).
end_program() {
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    forget_pid "$app_pid"
    app_pid=
    wine_env "$wineserver" -k 2>/dev/null || true
    wine_env "$wineserver" -w 2>/dev/null || true
}

# The first device pixel of logical pixel $1 at LogPixels $dpi: the first whose position
# divided by the ratio lies in it.
first_device() { echo $((($1 * dpi + 95) / 96)); }

# Sets pt_x, pt_y to square $1's first ($2 = first) or last ($2 = last) device pixel across, at
# its middle down. The program reads the square's logical pixels as x from 40 * column to
# 40 * column + 39 and y from 400 - 40 * (row + 1) + 1 to 400 - 40 * row (rows count up from the
# board's bottom edge). Only the edges across are tried: at 125 % the board's top lies on half
# a device pixel (the menu bar's height times 1.25), which both platforms round the same way.
square_pixel() {
    square_coords "$1"
    local left=$((kCell * sq_column)) top=$((kBoard - kCell * (sq_row + 1) + 1))
    pt_y=$((board_y + $(first_device $((top + kCell / 2)))))
    if [[ $2 == first ]]; then
        pt_x=$((board_x + $(first_device "$left")))
    else
        pt_x=$((board_x + $(first_device $((left + kCell))) - 1))
    fi
}

for dpi in 120 144 192; do
    ratio=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
    size=$((kBoard * dpi / 96)) cell=$((kCell * dpi / 96))
    step "LogPixels $dpi: ratio $ratio, the board $size x $size device pixels"

    start_at_scale "linux-$dpi" "$linux_quindle" QT_SCALE_FACTOR="$ratio"
    wait_board_is "$kStart" "the Linux program at ratio $ratio"
    import -window root -crop "${size}x${size}+${board_x}+${board_y}" +repage \
        "$out/linux-$dpi.png"
    end_program

    wine_env "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
        /d "$dpi" /f >/dev/null || fail "LogPixels $dpi not set"
    wine_env "$wineserver" -w
    start_at_scale "windows-$dpi" "$out/quindle-windows"
    wait_board_is "$kStart" "the Windows program at LogPixels $dpi"
    import -window root -crop "${size}x${size}+${board_x}+${board_y}" +repage \
        "$out/windows-$dpi.png"
    differ=$(compare -metric AE "$out/windows-$dpi.png" "$out/linux-$dpi.png" null: 2>&1) || true
    [[ $differ == 0 ]] ||
        fail "at LogPixels $dpi the board differs from the Linux program's in $differ pixels"
    echo "the board equals the Linux program's at ratio $ratio"

    square_pixel 10 last
    xdotool mousemove "$pt_x" "$pt_y" mousedown 1
    wait_board_is "$(with_square "$(with_square "$kStart" 13 '*')" 14 '*')" \
        "pressed on the last device pixel across of square 10 ($pt_x, $pt_y)"
    square_pixel 14 first
    xdotool mousemove "$pt_x" "$pt_y" mouseup 1
    moved=$(with_square "$(with_square "$kStart" 10 .)" 14 w)
    wait_board_not "$kStart" "$moved" "$(with_square "$(with_square "$kStart" 13 '*')" 14 '*')" ||
        fail "\"Game over\" after the first move"
    expect_one_step "$moved" "$cells" b
    echo "released on the first device pixel across of square 14 ($pt_x, $pt_y): the move, the reply"
    end_program
done
drop_prefix
echo "PASS"

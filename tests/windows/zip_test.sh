#!/usr/bin/env bash
# Tests the portable zip as a person on a bare Windows uses it: unpacked, every DLL that its
# programs load lies in the folder or is Windows' own; then its quindle.exe runs in a fresh
# Wine prefix, with nothing on Wine's path, in a virtual X server without a window manager.
# The window "Quindle v0.2b" shows the start picture of the Linux program bit for bit; a move
# by mouse gets the reply that the Linux program gives (played first in the same X server);
# Preferences set from the keyboard makes both sides the computer; a whole game is played to
# the "Game over" question, Y starts a new one, and F10 ends the program with status 0. The
# frames of the main window, Preferences, About and the question, as Windows keeps them, are
# read by the test's own Windows program (window_styles.exe) and must be the fixed ones.
#
#   zip_test.sh ZIP WINE WINESERVER LINUX_QUINDLE READ_BOARD PICTURES STYLES OUTDIR
#
# ZIP: quindle-<version>-win64.zip (cmake --build --preset mingw --target package); WINE:
# wine64; WINESERVER: its server; LINUX_QUINDLE, READ_BOARD: the program and the screenshot
# reader of a Linux build; PICTURES: tests/app/pictures; STYLES: window_styles.exe; OUTDIR: the
# scratch folder.
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=tests/e2e/desktop.sh source-path=SCRIPTDIR/../..
source "$here/../e2e/desktop.sh"
expect_args 8 "ZIP WINE WINESERVER LINUX_QUINDLE READ_BOARD PICTURES STYLES OUTDIR" "$@"
readonly zip=$1 wine=$2 wineserver=$3 linux_quindle=$4 reader=$5 pictures=$6 styles=$7 out=$8
# shellcheck source=tests/windows/wine.sh
source "$here/wine.sh"

readonly ratio=1
readonly kPlyCap=300 kScreen=1280x1024x24
# The DLLs of Windows 10 (which Qt 6 needs) that the programs load from the system, in lower
# case, and the API sets (api-ms-win-*), which Windows resolves itself.
readonly kWindowsDlls=(advapi32.dll authz.dll comdlg32.dll d3d9.dll d3d11.dll dwmapi.dll
    dwrite.dll dxgi.dll gdi32.dll imm32.dll kernel32.dll mpr.dll msvcrt.dll netapi32.dll ole32.dll
    oleaut32.dll opengl32.dll shcore.dll shell32.dll shlwapi.dll user32.dll userenv.dll
    uxtheme.dll version.dll winmm.dll ws2_32.dll wtsapi32.dll)

[[ -f $zip ]] || fail "no zip at $zip: build it with cmake --build --preset mingw --target package"
[[ -x $linux_quindle && -x $reader ]] ||
    fail "no Linux build at $(dirname "$linux_quindle"): build it with cmake --build --preset dev"
prepare unzip strings x86_64-w64-mingw32-objdump Xvfb xdotool xwininfo import compare

step "unpacked $(basename "$zip")"
unzip -q "$zip" -d "$out/unpacked"
folder=$out/unpacked/$(basename "$zip" .zip)
[[ -d $folder ]] || fail "the zip holds no folder $(basename "$folder")"
(cd "$folder" && find . -type f | sort) | tee "$out/files.txt"
for file in quindle.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll LICENSE.txt README.txt licenses/Qt.txt; do
    [[ -f $folder/$file ]] || fail "the zip has no $file"
done
[[ $(file -b "$folder/quindle.exe") == *'PE32+ executable (GUI) x86-64'* ]] ||
    fail "quindle.exe is not a 64-bit Windows GUI program: $(file -b "$folder/quindle.exe")"
# The version information that Windows shows in the file's properties (UTF-16 strings).
version=$(basename "$zip" -win64.zip)
version=${version#quindle-}
strings -a -e l "$folder/quindle.exe" >"$out/exe-strings.txt"
for value in "Quindle, a game of checkers" "$version" quindle.exe; do
    grep -qxF "$value" "$out/exe-strings.txt" ||
        fail "quindle.exe's version information has no \"$value\""
done

step "every DLL the programs load lies beside them or is Windows' own"
shipped=" $(cd "$folder" && find . -maxdepth 1 -name '*.dll' -printf '%f\n' | tr '[:upper:]' '[:lower:]' | tr '\n' ' ') "
while IFS= read -r -d '' binary; do
    for dll in $(x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\tDLL Name: //p' |
        tr '[:upper:]' '[:lower:]'); do
        [[ $shipped == *" $dll "* || " ${kWindowsDlls[*]} " == *" $dll "* ||
            $dll == api-ms-win-* ]] ||
            fail "${binary#"$folder"/} loads $dll, which is neither in the zip nor Windows' own"
    done
done < <(find "$folder" \( -name '*.exe' -o -name '*.dll' \) -print0)

start_x "$kScreen"

step "the Linux program: its reply to 10 -> 14"
start_quindle linux "$linux_quindle"
wait_board_is "$kStart" "after start-up"
play_10_14 linux
linux_reply=$cells
xdotool key F10
expect_exit "F10"

make_prefix
wine_launcher quindle-windows "$folder/quindle.exe"

step "the Windows program: the window \"$kTitle\" with the start picture"
start_quindle windows "$out/quindle-windows"
expect_start_picture start-windows
expect_frames main="$kTitle"

step "About: a dialog's frame; Enter presses OK"
menu_keys h Return
wait_window About
expect_frames dialog=About main="$kTitle"
xdotool key Return
wait_window_gone About

step "a move by mouse, 10 -> 14, and the Linux program's reply"
play_10_14 windows
[[ $cells == "$linux_reply" ]] ||
    fail "the reply to 10 -> 14 is $cells; the Linux program's is $linux_reply"

step "Preferences from the keyboard: Alt+O, P; Down makes White Computer - Easy, Tab and" \
    "Up make Black Computer - Easy, Enter presses OK; F2 then shows White's opening move"
menu_keys o p
wait_window Preferences
expect_frames dialog=Preferences
xdotool key Down Tab Up Return
wait_window_gone Preferences
xdotool key F2
wait_board_not "$kStart" || fail "\"Game over\" after F2"
expect_one_step "$kStart" "$cells" w

step "a whole game between the two computer players, one turn per click in the margin"
play_to_game_over game
final=$cells
import -window root "$out/game-over.png"
expect_frames dialog="Game over" main="$kTitle"

step "Y answers Yes: a new game; F10 ends the program with status 0"
xdotool key y
wait_window_gone "Game over"
wait_board_not "$final" || fail "\"Game over\" again right after Yes"
expect_one_step "$kStart" "$cells" w
xdotool key F10
expect_exit "F10"
drop_prefix
echo "PASS"

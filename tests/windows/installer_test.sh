#!/usr/bin/env bash
# Tests the installer in a fresh Wine prefix as a person on Windows uses it: /S installs
# silently into Program Files with a Start menu shortcut and an entry under the installed
# programs; the program the shortcut starts shows the window "Quindle v0.2b" with
# the start picture and ends with F10, status 0; the uninstaller (its entry's quiet command)
# then leaves nothing of the program: no files, no shortcut, no entry, no registry key.
#
#   installer_test.sh SETUP WINE WINESERVER READ_BOARD PICTURES OUTDIR
#
# SETUP: quindle-<version>-setup.exe (cmake --build --preset mingw --target package); WINE:
# wine64; WINESERVER: its server; READ_BOARD: the screenshot reader of a Linux build;
# PICTURES: tests/app/pictures; OUTDIR: the scratch folder.
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=tests/e2e/desktop.sh source-path=SCRIPTDIR/../..
source "$here/../e2e/desktop.sh"
expect_args 6 "SETUP WINE WINESERVER READ_BOARD PICTURES OUTDIR" "$@"
readonly setup=$1 wine=$2 wineserver=$3 reader=$4 pictures=$5 out=$6
# shellcheck source=tests/windows/wine.sh
source "$here/wine.sh"

readonly ratio=1
readonly uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quindle'

[[ -f $setup ]] ||
    fail "no installer at $setup: build it with cmake --build --preset mingw --target package"
[[ -x $reader ]] || fail "no screenshot reader at $reader: build it with cmake --build --preset dev"
prepare strings Xvfb xdotool xwininfo import compare

[[ $(file -b "$setup") == *'PE32+ executable (GUI) x86-64'* ]] ||
    fail "the installer is not a 64-bit Windows program: $(file -b "$setup")"

start_x 1280x1024x24
make_prefix
readonly drive=$out/prefix/drive_c
readonly folder="$drive/Program Files/Quindle"
readonly shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Quindle.lnk"

# The value $1 of the program's entry under the installed programs, or nothing.
entry_value() {
    wine_env "$wine" reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}

step "the silent install: $(basename "$setup") /S"
wine_env "$wine" "$setup" /S || fail "the installer ended with status $?"
wine_env "$wineserver" -w
[[ -f $folder/quindle.exe && -f $folder/uninstall.exe && -f $folder/platforms/qwindows.dll ]] ||
    fail "no program, uninstaller or platform plugin in $folder"
[[ -f $shortcut ]] || fail "no Start menu shortcut at $shortcut"
# The shortcut's target: the local path in its link information.
target=$(strings -a "$shortcut" | grep -m 1 -x '[A-Z]:\\.*\.exe' || true)
[[ $target == 'C:\Program Files\Quindle\quindle.exe' ]] ||
    fail "the shortcut starts \"$target\", not the installed quindle.exe"
[[ $(entry_value DisplayName) == Quindle ]] ||
    fail "the installed programs' entry is named \"$(entry_value DisplayName)\", not Quindle"
for name in DisplayVersion UninstallString QuietUninstallString DisplayIcon; do
    echo "$name: $(entry_value "$name")"
    [[ -n $(entry_value "$name") ]] || fail "the entry has no $name"
done

step "the installed program, the shortcut's target"
wine_launcher quindle-installed "$target"
start_quindle installed "$out/quindle-installed"
expect_start_picture start-installed
xdotool key F10
expect_exit "F10"

step "the silent uninstall: the entry's QuietUninstallString"
quiet=$(entry_value QuietUninstallString)
[[ $quiet =~ ^\"([^\"]+)\"\ (/S)$ ]] || fail "the quiet uninstall command is $quiet"
wine_env "$wine" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" ||
    fail "the uninstaller ended with status $?"
# The uninstaller runs from a copy of itself that it starts and leaves to finish.
wine_env "$wineserver" -w
[[ ! -e $folder ]] || fail "$folder is left: $(cd "$folder" && find . | tr '\n' ' ')"
[[ ! -e $shortcut ]] || fail "the Start menu shortcut is left"
[[ -z $(entry_value DisplayName) ]] || fail "the installed programs' entry is left"
left=$(find "$drive" -iname '*quindle*')
[[ -z $left ]] || fail "files of the program are left: $left"
stop_wine # the server writes the registry's files as it ends
if grep -qi 'quindle' "$out/prefix/system.reg" "$out/prefix/user.reg"; then
    fail "the registry still names the program: $(grep -i quindle "$out/prefix"/*.reg)"
fi
drop_prefix
echo "PASS"

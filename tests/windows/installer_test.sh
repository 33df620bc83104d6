#!/usr/bin/env bash
# Tests the installer in a fresh Wine prefix as a person on Windows uses it. An older version
# is installed first: an installer made here from the same NSIS script, version 0.1, whose
# folder holds files this version lacks. Then /S installs this version silently into Program
# Files: the older one is gone (its own uninstaller ran; no file of it is left), and there is a
# Start menu shortcut and an entry under the installed programs. The program the shortcut
# starts shows the window "Quindle v0.2b" with the start picture; while it runs, the installer
# finds it and ends (status 2) without replacing a file; after F10 (status 0) it installs
# again. The installer speaks English, German and Russian where Windows does (its window's
# title). The uninstaller (its entry's quiet command) then leaves nothing of the program: no
# files, no shortcut, no entry, no registry key.
#
#   installer_test.sh SETUP WINE WINESERVER READ_BOARD PICTURES SOURCE STAND_IN OUTDIR
#
# SETUP: quindle-<version>-setup.exe (cmake --build --preset mingw --target package); WINE:
# wine64; WINESERVER: its server; READ_BOARD: the screenshot reader of a Linux build;
# PICTURES: tests/app/pictures; SOURCE: the project's folder (its NSIS script, the license and
# the icon make the older version); STAND_IN: a small Windows program that stands in for the
# older version's quindle.exe; OUTDIR: the scratch folder.
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=tests/e2e/desktop.sh source-path=SCRIPTDIR/../..
source "$here/../e2e/desktop.sh"
expect_args 8 "SETUP WINE WINESERVER READ_BOARD PICTURES SOURCE STAND_IN OUTDIR" "$@"
readonly setup=$1 wine=$2 wineserver=$3 reader=$4 pictures=$5 source=$6 stand_in=$7 out=$8
# shellcheck source=tests/windows/wine.sh
source "$here/wine.sh"

readonly ratio=1
readonly uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quindle'

[[ -f $setup ]] ||
    fail "no installer at $setup: build it with cmake --build --preset mingw --target package"
[[ -x $reader ]] || fail "no screenshot reader at $reader: build it with cmake --build --preset dev"
prepare strings Xvfb xdotool xwininfo import compare makensis cmake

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

step "an older version: 0.1, with files this one lacks"
readonly old_only=(Qt6OpenGL.dll platforms/qdirect2d.dll old-notes.txt)
old_stage=$out/old/quindle-0.1-win64
mkdir -p "$old_stage/platforms"
cp "$stand_in" "$old_stage/quindle.exe"
cp "$source/LICENSE" "$old_stage/LICENSE.txt"
for file in "${old_only[@]}" platforms/qwindows.dll; do echo "0.1" >"$old_stage/$file"; done
cmake -DSTAGE="$old_stage" -DOUTPUT="$out/old/uninstall-files.nsh" \
    -P "$source/packaging/windows/UninstallList.cmake"
makensis -V1 -INPUTCHARSET UTF8 -DVERSION=0.1 -DFILE_VERSION=0.1.0.0 -DSTAGE="$old_stage" \
    -DUNINSTALL_FILES="$out/old/uninstall-files.nsh" -DICON="$source/app/icons/quindle.ico" \
    -DOUTFILE="$out/old/quindle-0.1-setup.exe" "$source/packaging/windows/quindle.nsi" ||
    fail "makensis did not make the older version's installer"
wine_env "$wine" "$out/old/quindle-0.1-setup.exe" /S || fail "the older installer ended with status $?"
wine_env "$wineserver" -w
[[ $(entry_value DisplayVersion) == 0.1 && -f $folder/Qt6OpenGL.dll ]] ||
    fail "the older version is not installed: version \"$(entry_value DisplayVersion)\""

step "the silent install over it: $(basename "$setup") /S"
wine_env "$wine" "$setup" /S || fail "the installer ended with status $?"
wine_env "$wineserver" -w
[[ -f $folder/quindle.exe && -f $folder/uninstall.exe && -f $folder/platforms/qwindows.dll ]] ||
    fail "no program, uninstaller or platform plugin in $folder"
for file in "${old_only[@]}"; do
    [[ ! -e $folder/$file ]] || fail "the older version's $file is left"
done
cmp -s "$stand_in" "$folder/quindle.exe" && fail "the older version's quindle.exe is left"
version=$(basename "$setup" -setup.exe)
version=${version#quindle-}
[[ $(entry_value DisplayVersion) == "$version" ]] ||
    fail "the entry's version is \"$(entry_value DisplayVersion)\", not $version"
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

step "the installer while the program runs: it ends with status 2 and replaces nothing"
before=$(stat -c %Y "$folder/quindle.exe")
status=0
wine_env "$wine" "$setup" /S || status=$?
((status == 2)) || fail "the installer ended with status $status while quindle.exe ran, not 2"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended while the installer ran"
[[ $(stat -c %Y "$folder/quindle.exe") == "$before" ]] ||
    fail "the installer replaced quindle.exe while it ran"
xdotool key F10
expect_exit "F10"
wine_env "$wineserver" -w
wine_env "$wine" "$setup" /S || fail "the installer ended with status $? after the program ended"
wine_env "$wineserver" -w

# Waits for a visible window titled exactly $1 that has "Quindle" in its title. (xdotool's
# search by name matches no title with Cyrillic letters; its getwindowname reads them.)
wait_title() {
    local id
    start_clock
    while in_time; do
        for id in $(xdotool search --onlyvisible --name Quindle 2>/dev/null); do
            [[ $(xdotool getwindowname "$id" 2>/dev/null) == "$1" ]] && return 0
        done
        sleep 0.1
    done
    fail "no visible window titled \"$1\" within ${kWait} s"
}

step "the installer's language: Windows', in English, German and Russian"
for language in "C.UTF-8:Quindle Setup" "de_DE.UTF-8:Installation von Quindle" \
    "ru_RU.UTF-8:Установка Quindle"; do
    env -u LANGUAGE LC_ALL="${language%%:*}" "${wine_settings[@]}" "$wine" "$setup" \
        </dev/null >"$out/setup-${language%%:*}.log" 2>&1 &
    pids+=($!)
    # NSIS ends its caption with a space.
    wait_title "${language#*:} "
    echo "${language%%:*}: the installer's window is \"${language#*:}\""
    wine_env "$wineserver" -k
    wait "${pids[-1]}" 2>/dev/null || true
    unset 'pids[-1]'
done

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

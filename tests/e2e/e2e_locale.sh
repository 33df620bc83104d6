#!/usr/bin/env bash
# Runs the built program in German, as a person whose desktop speaks German meets it: in a real
# X server under a window manager (Openbox), with a de_DE.UTF-8 locale made here with localedef
# (LOCPATH, no system file touched). The menus open by their German access keys and not by the
# English ones, their texts look other than in English (screenshots compared), and the dialogs
# they open carry German titles; the main window keeps its title. Screenshots and logs go to
# OUTDIR.
#
#   e2e_locale.sh QUINDLE OUTDIR
set -euo pipefail
# shellcheck source=desktop.sh
source "$(dirname "$0")/desktop.sh"
expect_args 2 "QUINDLE OUTDIR" "$@"
readonly quindle=$1 out=$2
readonly ratio=1

readonly kLocale=de_DE.UTF-8
readonly kPreferences=Einstellungen kAbout="Über Quindle"
readonly kNoPopupSeconds=1 # how long a menu that must not open is waited for

prepare Xvfb openbox xdotool xwininfo xprop import compare localedef locale
[[ -x $quindle ]] || fail "no program at $quindle"

step "the locale $kLocale, made in $out/locale"
mkdir -p "$out/locale"
# localedef's status is 1 for mere warnings about the locale's sources: the files made count.
localedef --no-archive -i de_DE -f UTF-8 "$out/locale/$kLocale" >"$out/localedef.log" 2>&1 || true
[[ -s $out/locale/$kLocale/LC_MESSAGES/SYS_LC_MESSAGES ]] ||
    fail "localedef made no $kLocale: $(cat "$out/localedef.log")"
german=(LOCPATH="$out/locale" LANG="$kLocale" LC_ALL= LC_MESSAGES= LANGUAGE=)
charmap=$(env "${german[@]}" locale charmap 2>"$out/locale.log")
[[ $charmap == UTF-8 && ! -s $out/locale.log ]] ||
    fail "the C library does not take $kLocale: charmap $charmap, $(cat "$out/locale.log")"

# The popups of quindle's ($app_pid) now shown, one id a line.
popups() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
        [[ $id != "$main" ]] && echo "$id"
    done
    return 0
}

# Opens the menu with Alt and key $1 and waits for its popup; sets $popup, and screenshot
# $2.png shows it.
open_menu() {
    xdotool key "alt+$1"
    popup=
    start_clock
    while in_time && [[ -z $popup ]]; do
        popup=$(popups | head -n 1)
        sleep 0.05
    done
    [[ -n $popup ]] || fail "Alt+$1 opens no menu"
    sleep 0.2 # drawn
    import -window root "$out/$2.png"
}

# Fails if Alt and key $1 opens a menu.
expect_no_menu() {
    xdotool key "alt+$1"
    sleep "$kNoPopupSeconds"
    [[ -z $(popups) ]] || fail "Alt+$1 opens a menu"
    # Alt alone may have put the menu bar in its keyboard mode: leave it.
    xdotool key Escape
}

# The number of pixels in which screenshots $1 and $2 differ within the rectangle $3 (WxH+X+Y).
differing_pixels() {
    compare -metric AE "$out/$1.png[$3]" "$out/$2.png[$3]" null: 2>&1 || true
}

start_x 1280x1024x24
start_wm

step "in English (C.UTF-8): the Game menu by Alt+G"
start_quindle en "$quindle" LC_ALL=C.UTF-8
xdotool windowfocus --sync "$main"
open_menu g en-game
window_geometry "$popup"
readonly en_popup="${geo_w}x${geo_h}+${geo_x}+${geo_y}"
echo "the English Game menu: $en_popup"
xdotool key Escape
xdotool key F10
expect_exit "F10 in English"

step "in German ($kLocale): the English access key opens nothing, Alt+S opens Spiel"
start_quindle de "$quindle" "${german[@]}"
xdotool windowfocus --sync "$main"
expect_no_menu g
open_menu s de-game
window_geometry "$popup"
echo "the German Game menu: ${geo_w}x${geo_h}+${geo_x}+${geo_y}"
# The menu bar and the menu: other texts, other pixels.
bar="${win_w}x$((win_h - kBoard))+${win_x}+${win_y}"
changed=$(differing_pixels en-game de-game "$bar")
echo "menu bar: $changed pixels differ from English"
((changed > 100)) || fail "the menu bar looks as in English ($changed pixels differ)"
changed=$(differing_pixels en-game de-game "$en_popup")
echo "Game menu: $changed pixels differ from English"
((changed > 100)) || fail "the Game menu looks as in English ($changed pixels differ)"
xdotool key Escape

step "Optionen > Einstellungen... by Alt+O, E; Esc closes it"
open_menu o de-options
xdotool key e
wait_window "$kPreferences"
sleep 0.2
import -window root "$out/de-preferences.png"
xdotool key Escape
wait_window_gone "$kPreferences"

step "Hilfe > Über Quindle... by Alt+H, Return; Return on OK closes it"
open_menu h de-help
xdotool key Return
wait_window "$kAbout"
sleep 0.2
import -window root "$out/de-about.png"
xdotool key Return
wait_window_gone "$kAbout"

step "the main window keeps its title; F10 ends the program"
[[ $(xdotool getwindowname "$main") == "$kTitle" ]] ||
    fail "the main window is titled \"$(xdotool getwindowname "$main")\""
xdotool key F10
expect_exit "F10 in German"
echo "quindle speaks German"

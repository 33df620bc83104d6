#!/usr/bin/env bash
# Tests what a screen reader sees of the program, in a private session (a virtual X server,
# a D-Bus session bus, the accessibility bus and registry, all stopped by their ids):
#
#   a11y_test.sh tree QUINDLE OUTDIR   reads the accessible tree over AT-SPI (pyatspi): the
#                                      64 named cells, the focus on a square with no click,
#                                      a move by the arrows and Space, the computer's reply
#                                      read from the cells and told by the notification
#   a11y_test.sh orca QUINDLE OUTDIR   does the same with Orca running and reads what it
#                                      speaks for each key, the move and the reply, from the
#                                      speech module's file
#   a11y_test.sh game QUINDLE OUTDIR   with Orca, a whole game against "Computer - Easy" played
#                                      by a blind player's script (blind_player.py)
#   a11y_test.sh dialogs QUINDLE OUTDIR  with Orca and Openbox, each dialog, a menu and the
#                                      question closed every way, the board's square spoken after
set -euo pipefail
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
expect_args 3 "tree|orca|game|dialogs QUINDLE OUTDIR" "$@"
readonly mode=$1 quindle=$2 out=$3
reader=$(dirname "$0")/board_reader.py
[[ $mode == game || $mode == dialogs ]] && reader=$(dirname "$0")/blind_player.py
readonly reader
readonly python=/usr/bin/python3 # Debian's, with gi and pyatspi

case $mode in
    tree) prepare Xvfb xdotool dbus-daemon dbus-send "$python" ;;
    orca | game) prepare Xvfb xdotool dbus-daemon dbus-send "$python" orca speech-dispatcher unshare ;;
    dialogs)
        prepare Xvfb xdotool dbus-daemon dbus-send "$python" orca speech-dispatcher unshare \
            openbox xprop
        ;;
    *) fail "no mode \"$mode\" (tree, orca, game or dialogs)" ;;
esac
"$python" -c 'import pyatspi' 2>/dev/null || fail "no pyatspi for $python (python3-pyatspi)"
export HOME=$out/home
mkdir -p "$HOME"

start_x 1024x768x24
start_session_bus
start_accessibility_bus
[[ $mode == dialogs ]] && start_wm
args=()
if [[ $mode != tree ]]; then
    transcript=$out/spoken.txt
    start_speech "$transcript"
    # Orca first, so that it follows the program from its first window.
    start_orca "$transcript"
    args=("$transcript")
fi
start_accessible_quindle "$quindle"
status=0
"$python" "$reader" "$mode" "$app_pid" "${args[@]}" || status=$?
[[ $mode != tree ]] && stop_orca
[[ $status -eq 0 ]] || fail "the screen reader's view differs (above)"
echo "PASS"

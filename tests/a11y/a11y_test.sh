#!/usr/bin/env bash
# A screen reader's view of the program, in a private session (a virtual X server, a D-Bus
# session bus, the accessibility bus and registry, all stopped by their ids):
#
#   a11y_test.sh tree QUINDLE OUTDIR   the accessible tree read over AT-SPI (pyatspi): the
#                                      64 named cells, the focus on a square with no click,
#                                      a move by the arrows and Space, the computer's reply
#                                      read from the cells and told by the notification
#   a11y_test.sh orca QUINDLE OUTDIR   the same with Orca running: what it speaks for each key,
#                                      the move and the reply, from the speech module's file
set -euo pipefail
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
expect_args 3 "tree|orca QUINDLE OUTDIR" "$@"
readonly mode=$1 quindle=$2 out=$3
reader=$(dirname "$0")/board_reader.py
readonly reader
readonly python=/usr/bin/python3 # Debian's, with gi and pyatspi

case $mode in
    tree) prepare Xvfb xdotool dbus-daemon dbus-send "$python" ;;
    orca) prepare Xvfb xdotool dbus-daemon dbus-send "$python" orca speech-dispatcher unshare ;;
    *) fail "no mode \"$mode\" (tree or orca)" ;;
esac
"$python" -c 'import pyatspi' 2>/dev/null || fail "no pyatspi for $python (python3-pyatspi)"
export HOME=$out/home
mkdir -p "$HOME"

start_x 1024x768x24
start_session_bus
start_accessibility_bus
args=()
if [[ $mode == orca ]]; then
    transcript=$out/spoken.txt
    start_speech "$transcript"
    # Orca first, so that it follows the program from its first window.
    start_orca "$transcript"
    args=("$transcript")
fi
start_accessible_quindle "$quindle"
status=0
"$python" "$reader" "$mode" "$app_pid" "${args[@]}" || status=$?
[[ $mode == orca ]] && stop_orca
[[ $status -eq 0 ]] || fail "the screen reader's view differs (above)"
echo "PASS"

#!/usr/bin/env bash
# Checks how the built program sits on an X11 desktop and starts from one, one check per run:
#   x11-class:     under Openbox, the windows' WM_CLASS is the desktop entry's StartupWMClass,
#                  and the hints Qt sets (_MOTIF_WM_HINTS) and the actions Openbox allows
#                  (_NET_WM_ALLOWED_ACTIONS) give the main window no maximise or resize, and
#                  Preferences and About no minimise, maximise or resize.
#   frame-centred: under Openbox on a 1024 x 768 screen, the framed main window is centred.
#   small-screen:  at QT_SCALE_FACTOR=2 on a 1024 x 768 screen, where the window is taller
#                  than the screen, its title bar and menu bar are on the screen, under
#                  Openbox and without a window manager.
#   no-display:    without a display, or with one that does not answer, the program prints
#                  one line that names the cause and ends with status 1.
#   launch:        installed into a prefix of its own, the program starts from its desktop
#                  entry through gtk-launch and gio launch with a PATH without the games'
#                  folder, as from root's account.
#
#   e2e_desktop.sh CHECK QUINDLE READ_BOARD BUILD OUTDIR
#
# BUILD: the build folder (the launch check installs from it); the desktop entry is read from
# the source tree.
set -euo pipefail
# shellcheck source=desktop.sh
source "$(dirname "$0")/desktop.sh"
expect_args 5 "CHECK QUINDLE READ_BOARD BUILD OUTDIR" "$@"
readonly check=check_${1//-/_} quindle=$2 reader=$3 build=$4 out=$5
entry_source=$(dirname "$0")/../../app/org.quindle.Quindle.desktop.in
readonly entry_source
readonly kAppId=org.quindle.Quindle
ratio=1

prepare Xvfb openbox xdotool xwininfo xprop import gtk-launch gio cmake
[[ -x $quindle ]] || fail "no program at $quindle"

# The value of key $1 in the desktop entry $2.
entry_value() { sed -n "s/^$1=//p" "$2"; }

# The frame extents of X window $1 (left, right, top, bottom): sets ext_l ext_r ext_t ext_b,
# all 0 when the window has no frame.
frame_extents() {
    local value
    value=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p')
    [[ -n $value ]] || value="0, 0, 0, 0"
    IFS=', ' read -r ext_l ext_r ext_t ext_b <<<"$value"
}

# Waits until the main window's place on the screen is the same in two reads 0.2 s apart
# after it has the focus (a window manager frames it after it maps, and the program centres
# it again then); sets win_x, win_y and the frame's fr_x, fr_y, fr_w, fr_h.
settled_frame() {
    local last=
    start_clock
    while in_time; do
        window_geometry "$main"
        frame_extents "$main"
        [[ $last == "$geo_x $geo_y $ext_l $ext_t" ]] && break
        last="$geo_x $geo_y $ext_l $ext_t"
        sleep 0.2
    done
    win_x=$geo_x win_y=$geo_y
    fr_x=$((geo_x - ext_l)) fr_y=$((geo_y - ext_t))
    fr_w=$((geo_w + ext_l + ext_r)) fr_h=$((geo_h + ext_t + ext_b))
    echo "main window: client at ($win_x, $win_y), frame $fr_w x $fr_h at ($fr_x, $fr_y)" \
        "(extents $ext_l, $ext_r, $ext_t, $ext_b)"
}

# Checks the hints and allowed actions of window $1, named $2: $3 "with" or "without" minimise.
expect_actions() {
    local functions actions
    functions=$(mwm_functions "$1")
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | sed 's/.* = //')
    echo "$2: _MOTIF_WM_HINTS functions $functions; allowed actions: $actions"
    ((functions & kMwmClose)) || fail "$2 asks for no close function"
    ((functions & kMwmMaximise)) && fail "$2 asks for a maximise function"
    if [[ $3 == with ]]; then
        ((functions & kMwmMinimise)) || fail "$2 asks for no minimise function"
    else
        ((functions & kMwmMinimise)) && fail "$2 asks for a minimise function"
    fi
    [[ $actions == *_NET_WM_ACTION_CLOSE* ]] || fail "Openbox allows $2 no close"
    [[ $actions == *_NET_WM_ACTION_MAXIMIZE* ]] && fail "Openbox allows $2 to maximise"
    [[ $actions == *_NET_WM_ACTION_RESIZE* ]] && fail "Openbox allows $2 to resize"
    return 0
}

check_x11_class() {
    start_x 1280x1024x24
    start_wm
    step "WM_CLASS and the desktop entry's StartupWMClass"
    start_quindle class "$quindle"
    local class wanted
    class=$(xprop -id "$main" WM_CLASS | sed -n 's/.* = "\([^"]*\)", "\([^"]*\)"$/\2/p')
    wanted=$(entry_value StartupWMClass "$entry_source")
    echo "WM_CLASS's class: \"$class\"; StartupWMClass: \"$wanted\""
    [[ -n $wanted ]] || fail "the desktop entry has no StartupWMClass"
    [[ $class == "$wanted" ]] || fail "the class \"$class\" is not the entry's \"$wanted\""

    step "the title-bar functions of the main window, Preferences and About"
    expect_actions "$main" "the main window" with
    xdotool key alt+o
    sleep 0.3
    xdotool key p
    wait_window Preferences
    expect_actions "$found" Preferences without
    xdotool key Escape
    wait_window_gone Preferences
    xdotool key alt+h
    sleep 0.3
    xdotool key Return
    wait_window About
    expect_actions "$found" About without
    xdotool key Return
    wait_window_gone About
    xdotool key F10
    expect_exit F10
}

check_frame_centred() {
    start_x 1024x768x24
    start_wm
    start_quindle centred "$quindle"
    settled_frame
    local left=$(((1024 - fr_w) / 2)) top=$(((768 - fr_h) / 2))
    [[ $fr_x -eq $left && $fr_y -eq $top ]] ||
        fail "the frame lies at ($fr_x, $fr_y), not centred at ($left, $top)"
    echo "the frame is centred at ($left, $top)"
    xdotool key F10
    expect_exit F10
}

check_small_screen() {
    ratio=2
    start_x 1024x768x24
    local manager
    for manager in openbox none; do
        step "QT_SCALE_FACTOR=2 on 1024 x 768, window manager: $manager"
        if [[ $manager == openbox ]]; then start_wm; fi
        start_quindle "small-$manager" "$quindle" QT_SCALE_FACTOR=2
        settled_frame
        local menu_bottom=$((win_y + geo_h - kBoard * ratio))
        ((fr_y == 0)) || fail "the frame's top lies at y = $fr_y, not at the screen's top"
        ((fr_x >= 0 && fr_x + fr_w <= 1024)) ||
            fail "the frame ($fr_x to $((fr_x + fr_w))) is not within the screen's width"
        echo "title bar from y = $fr_y, menu bar from y = $win_y to $menu_bottom"
        import -window root "$out/small-$manager.png"
        xdotool key F10
        expect_exit F10
        if [[ $manager == openbox ]]; then stop_wm; fi
    done
}

# Prints a display number that no X server answers. Xvfb -displayfd takes the lowest free
# number, so tests running beside this one take low numbers: a display just given up could be
# someone else's a moment later. A high number without a socket or lock file stays unanswered.
unanswered_display() {
    local n
    for ((n = 50000 + RANDOM % 10000; n < 65000; n++)); do
        if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then
            echo ":$n"
            return
        fi
    done
    fail "no unused display number above 50000"
}

check_no_display() {
    local runtime case status lines
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    local gone
    gone=$(unanswered_display)
    for case in "-u DISPLAY -u WAYLAND_DISPLAY" "-u WAYLAND_DISPLAY DISPLAY=$gone" \
        "-u DISPLAY WAYLAND_DISPLAY=quindle-e2e-none"; do
        step "env $case quindle"
        status=0
        # shellcheck disable=SC2086 # the case is a list of env's arguments
        env -u QT_QPA_PLATFORM $case XDG_RUNTIME_DIR="$runtime" "$quindle" </dev/null \
            >"$out/stdout.txt" 2>"$out/stderr.txt" || status=$?
        lines=$(wc -l <"$out/stderr.txt")
        echo "status $status; stderr: $(cat "$out/stderr.txt")"
        ((status == 1)) || fail "env $case: status $status, not 1"
        ((lines == 1)) || fail "env $case: $lines lines on stderr, not one"
        grep -q 'DISPLAY' "$out/stderr.txt" || fail "env $case: the line names no DISPLAY"
    done
    rm -rf "$runtime"
}

# Starts the installed entry with command $1... in a clean environment whose PATH lacks the
# games' folder; checks that the installed program runs and ends on F10.
launch_with() {
    local id pid
    step "$*"
    env -i HOME="$out/home" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" \
        XDG_DATA_DIRS="$prefix/share" XDG_DATA_HOME="$out/home/share" \
        XDG_RUNTIME_DIR="$runtime" "$@" </dev/null >"$out/launch.log" 2>&1 ||
        fail "$1 failed: $(cat "$out/launch.log")"
    wait_window "$kTitle"
    id=$found
    pid=$(xdotool getwindowpid "$id")
    [[ $(readlink "/proc/$pid/exe") == "$prefix/games/quindle" ]] ||
        fail "the window belongs to $(readlink "/proc/$pid/exe"), not the installed program"
    echo "$1 started $prefix/games/quindle (process $pid)"
    xdotool windowfocus --sync "$id" key F10
    start_clock
    while in_time && kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        fail "the launched program still runs ${kWait} s after F10"
    fi
}

check_launch() {
    prefix=$out/prefix
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    mkdir -p "$out/home"
    cmake --install "$build" --prefix "$prefix" >"$out/install.log" ||
        fail "cmake --install failed: $(cat "$out/install.log")"
    local entry=$prefix/share/applications/$kAppId.desktop
    echo "Exec=$(entry_value Exec "$entry")"
    start_x 1024x768x24
    launch_with gtk-launch "$kAppId"
    launch_with gio launch "$entry"
    rm -rf "$runtime"
}

[[ $(type -t "$check") == function ]] || fail "no check ${check#check_}"
"$check"
echo "PASS"

#!/usr/bin/env bash
# Plays the built program natively on Wayland: a Wayland compositor runs nested inside a
# virtual X server, in one X window whose screenshots show the program's windows and through
# which xdotool's pointer and keys reach them. The compositor places the windows itself, so
# the board is found in each screenshot by its picture. The compositors: weston, GNOME's
# mutter and KDE's KWin, the last two each with a D-Bus session bus of its own.
#
#   e2e_wayland.sh COMPOSITOR SCENARIO QUINDLE READ_BOARD FIND_PATCH OUTDIR
#
# COMPOSITOR: weston, mutter or kwin. FIND_PATCH (find_patch.cpp) finds the program's other
# windows by the window icon in the title bar that Qt draws under weston and mutter. Each
# window the program opens beside the main window (Preferences, About, the question) is a
# child of the main window (xdg_toplevel.set_parent, read from the protocol log); where it
# lies is printed, and under KWin, which places a child over its parent, it is centred over
# the main window; where Qt draws the title bars, each one's caption shows whole.
# SCENARIO, each starting with the start position and the program's Wayland app_id read from
# its protocol log:
#   play:    moves by mouse with the computer's replies, Preferences (both sides Computer -
#            Easy by mouse, OK by Enter), White's opening move on F2, and About opened by their menu keys (transient for
#            the main window, which the protocol log shows) and closed; F10.
#   game:    a game between two computer players (Normal and Easy) to its "Game over"
#            question, answered Yes; F10.
#   dialogs: 20 times Preferences opened by Alt+O, P and closed by Esc, then About by Alt+H,
#            Enter and closed by Enter: each time the main window has the keyboard again; F10.
#   maximise: the maximise button that Qt draws on the main window clicked: the window comes
#            back to its size and place; a move by mouse; Preferences' maximise button clicked:
#            the dialog comes back with its levels; levels by mouse, OK; a move by mouse; F10.
#   keys:    a move played on the board from the keyboard (Space on e3, where the cursor
#            starts, Right, Up, Space on f4) with the computer's reply, the cursor drawn, a
#            selection dropped by Esc; F10.
set -euo pipefail
# shellcheck source=desktop.sh
source "$(dirname "$0")/desktop.sh"
expect_args 6 "COMPOSITOR SCENARIO QUINDLE READ_BOARD FIND_PATCH OUTDIR" "$@"
readonly compositor=$1 scenario=scenario_${2//-/_} quindle=$3 reader=$4 finder=$5 out=$6

readonly ratio=1
readonly kAppId=org.quindle.Quindle
readonly kMoves=3          # moves by mouse against the computer
readonly kPlyCap=200       # turns a game between two computer players may take
readonly kDialogRounds=20  # rounds of Preferences and About in the dialogs scenario
readonly kWindowPixels=15000 # changed pixels that tell a dialog has opened (About: 258 x 90)
readonly kSettledPixels=500  # changed pixels left once it has closed (the pointer, at most)
readonly kMenuPixels=1500    # changed pixels that tell a menu has opened (Help: 100 x 25)

case $compositor in
    weston) prepare Xvfb xdotool xwininfo import compare convert weston ;;
    mutter) prepare Xvfb xdotool xwininfo import compare convert mutter dbus-daemon ;;
    kwin) prepare Xvfb xdotool xwininfo import compare convert kwin_wayland dbus-daemon gdbus ;;
    *) fail "no compositor \"$compositor\" (weston, mutter or kwin)" ;;
esac
runtime=$(mktemp -d)
chmod 700 "$runtime"
cleanup() {
    stop_all
    rm -rf "$runtime"
}
trap cleanup EXIT
readonly socket="quindle-e2e-$$"

# ---------------------------------------------------------------- the compositor

start_weston() {
    # No panel (its launcher would open a terminal) and no animations (a closing window
    # would fade out over the board).
    cat >"$out/weston.ini" <<'INI'
[shell]
panel-position=none
animation=none
close-animation=none
startup-animation=none
focus-animation=none
INI
    XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --width=1200 --height=1000 \
        --socket="$socket" --idle-time=0 --config="$out/weston.ini" \
        </dev/null >"$out/weston.log" 2>&1 &
    pids+=($!)
    # xdotool's search does not list weston's window; the X server's own list does.
    local output=
    start_clock
    while in_time && [[ -z $output ]]; do
        output=$(xwininfo -root -children | awk '/"Weston Compositor - screen0"/ { print $1 }')
        [[ -n $output ]] || sleep 0.1
    done
    [[ -n $output ]] || fail "no weston window within ${kWait} s"
    window_geometry "$output"
    echo "weston's output: ${geo_w} x ${geo_h} at ($geo_x, $geo_y)"
    wait_socket
    # Weston's pointer starts in the corner and follows the X pointer's motion from the first
    # place it sees it, kept inside the output: a motion to the corner puts both there.
    xdotool mousemove "$((geo_x + geo_w / 2))" "$((geo_y + geo_h / 2))"
    sleep 0.2
    xdotool mousemove "$geo_x" "$geo_y"
    sleep 0.2
}

start_mutter() {
    start_bus
    env -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" \
        mutter --nested --wayland --no-x11 --wayland-display "$socket" \
        </dev/null >"$out/mutter.log" 2>&1 &
    pids+=($!)
    wait_socket
    # Nested mutter passes on the pointer's motion only in small steps.
    glide=1
}

start_kwin() {
    start_bus
    # Its scripts' print() lines go to its log, where kwin_window reads them.
    export QT_LOGGING_RULES=kwin_scripting.debug=true
    # The installed program carries a file capability that keeps it from starting here; a
    # plain copy has none.
    cp "$(command -v kwin_wayland)" "$out/kwin_wayland"
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
        "$out/kwin_wayland" --x11-display "$DISPLAY" --socket "$socket" --width 1000 \
        --height 720 </dev/null >"$out/kwin.log" 2>&1 &
    pids+=($!)
    unset QT_LOGGING_RULES
    wait_socket
}

# KWin's own view of its window captioned $1, from a script run inside it over D-Bus: sets
# kwin_window to "desktop file, minimizable, maximizable, closeable, transient, x, y, width,
# height", as KWin decides what its title bar and window menu offer and where the window lies
# (its frame).
kwin_scripts=0
kwin_window() {
    local name script id line
    kwin_scripts=$((kwin_scripts + 1))
    name=quindle-e2e-$kwin_scripts
    script=$out/$name.js
    cat >"$script" <<JS
const clients = workspace.clientList();
for (let i = 0; i < clients.length; i++) {
    const c = clients[i];
    const g = c.frameGeometry;
    print("$name " + c.caption + ": " + [c.desktopFileName, c.minimizable, c.maximizable,
        c.closeable, c.transient, g.x, g.y, g.width, g.height].join(", "));
}
JS
    id=$(gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.loadScript "$script" "$name" | tr -dc 0-9)
    [[ -n $id ]] || fail "KWin loaded no script"
    gdbus call --session --dest org.kde.KWin --object-path "/$id" \
        --method org.kde.kwin.Script.run >/dev/null
    start_clock
    while in_time; do
        line=$(grep -F "$name $1: " "$out/kwin.log" | head -n 1 || true)
        [[ -n $line ]] && break
        sleep 0.1
    done
    [[ -n $line ]] || fail "KWin's script reported no window \"$1\""
    kwin_window=${line#*"$name $1: "}
    echo "KWin on \"$1\" (desktop file, minimizable, maximizable, closeable, transient, frame):" \
        "$kwin_window"
}

# Under KWin, checks that KWin knows window $1 by the desktop entry's id and offers it no
# maximise, but a close; $2 "main" for the main window, which must be minimizable too. Sets
# win_x, win_y, win_w, win_h to the window's frame.
expect_kwin_actions() {
    [[ $compositor == kwin ]] || return 0
    kwin_window "$1"
    local file minimizable maximizable closeable transient
    IFS=', ' read -r file minimizable maximizable closeable transient win_x win_y win_w win_h \
        <<<"$kwin_window"
    [[ $file == "$kAppId" ]] || fail "KWin knows \"$1\" by the desktop file \"$file\""
    [[ $maximizable == false ]] || fail "KWin offers to maximise \"$1\""
    [[ $closeable == true ]] || fail "KWin offers no close for \"$1\""
    if [[ $2 == main ]]; then
        [[ $minimizable == true ]] || fail "KWin offers no minimise for the main window"
    else
        [[ $transient == true ]] || fail "KWin has \"$1\" as no dialog of the main window"
    fi
}

# ---------------------------------------------------------------- the windows' places

# Qt's own title bar (weston, mutter; see also kMaximiseLeft below): 30 pixels high over a
# 3-pixel border; the window icon, 22 pixels square, 8 pixels in from the outer left edge and 4
# down from the top; the caption centred across the window and cut off 35 pixels in from the
# left edge (after the icon) and 77 from the right (before the three buttons).
readonly kBorder=3 kTitleBar=30 kIconLeft=8 kIconTop=4 kIconSize=22
readonly kCaptionLeft=35 kCaptionRight=77

# The outer bounds of the main window, which owns the others: sets owner_x, owner_y, owner_w,
# owner_h. Under KWin its frame; where Qt draws the title bar, its window geometry from the
# protocol log, placed by the board.
find_main_window() {
    if [[ $compositor == kwin ]]; then
        expect_kwin_actions "$kTitle" main
        owner_x=$win_x owner_y=$win_y owner_w=$win_w owner_h=$win_h
        return
    fi
    owner_x=$((board_x - kBorder)) owner_y=$((board_y - kMenuBarHeight - kTitleBar))
    window_size "$(toplevel_surface head)"
    owner_w=$win_w owner_h=$win_h
}

# The outer size of the window of xdg_surface $1, as its last window geometry in the protocol
# log gives it: sets win_w, win_h.
window_size() {
    local geometry
    geometry=$(window_geometry_of "$1")
    geometry=${geometry#*(}
    IFS=', ' read -r _ _ win_w win_h <<<"${geometry%)}"
    [[ -n $win_h ]] || fail "no window geometry for $1 in the protocol log"
}

# The outer top-left corner of the program's one window besides the main window in screenshot
# $1, found by the window icon that Qt draws in its title bar, the same as in the main
# window's in start-position.png; $2 names the window. Sets win_x, win_y.
find_window() {
    local icon_x=$((owner_x + kIconLeft)) icon_y=$((owner_y + kIconTop)) x y others=0
    while read -r _ x y; do
        ((x == icon_x && y == icon_y)) && continue
        others=$((others + 1))
        win_x=$((x - kIconLeft)) win_y=$((y - kIconTop))
    done < <("$finder" "$out/$1" "$out/start-position.png" "$icon_x" "$icon_y" "$kIconSize" \
        "$kIconSize" || true)
    ((others == 1)) || fail "$2: $others windows besides the main one show the program's icon in $1"
}

# Checks that the caption of window $1 (outer top-left win_x, win_y, win_w wide) in screenshot
# $2, drawn by Qt, shows whole: its pixels darker than the title bar (an inactive window's
# grey caption too) lie 3 pixels or more inside the part of the title bar where it is drawn,
# whose ends a caption cut off would touch.
expect_caption_whole() {
    local left=$((win_x + kCaptionLeft)) width=$((win_w - kCaptionLeft - kCaptionRight + 1))
    local box w h x
    box=$(convert "$out/$2" -crop "${width}x$((kTitleBar - 2 * kBorder))+$left+$((win_y + kBorder))" \
        +repage -colorspace Gray -threshold 85% -negate -format '%@' info:)
    IFS='x+' read -r w h x _ <<<"$box"
    ((w > 0 && h > 0 && w < width)) || fail "$1: no caption in its title bar ($box)"
    ((x >= 3 && x + w <= width - 3)) ||
        fail "$1: its caption is cut off: it takes columns $x to $((x + w - 1)) of the $width" \
            "that its title bar draws it in"
    echo "$1: its caption whole, $w pixels wide, $x and $((width - x - w)) pixels clear of" \
        "the ends of the $width pixels its title bar draws it in"
}

# Prints where window $1 (outer bounds win_x, win_y, win_w x win_h) lies, and its centre's
# offset from the main window's: sets off_x, off_y.
report_place() {
    off_x=$(((2 * win_x + win_w - 2 * owner_x - owner_w) / 2))
    off_y=$(((2 * win_y + win_h - 2 * owner_y - owner_h) / 2))
    echo "$compositor placed $1 ($win_w x $win_h) at ($win_x, $win_y), the main window" \
        "($owner_w x $owner_h) being at ($owner_x, $owner_y): its centre ($off_x, $off_y) off the" \
        "main window's"
}

# Checks window $1, a child of the main window, as screenshot $2 shows it. Under KWin, which
# offers no Qt title bar: its actions, and its place centred over the main window, where KWin
# places a child. Where Qt draws the title bars: its caption whole. Prints its place.
expect_child() {
    if [[ $compositor == kwin ]]; then
        expect_kwin_actions "$1" dialog
        report_place "$1"
        ((off_x >= -1 && off_x <= 1 && off_y >= -1 && off_y <= 1)) ||
            fail "KWin placed $1 off the main window's centre"
        return
    fi
    find_window "$2" "$1"
    window_size "$(toplevel_surface tail)"
    report_place "$1"
    expect_caption_whole "$1" "$2"
}

wait_socket() {
    start_clock
    while in_time && [[ ! -S $runtime/$socket ]]; do sleep 0.1; done
    [[ -S $runtime/$socket ]] || fail "$compositor opened no socket $socket within ${kWait} s"
    echo "$compositor listens on $socket"
}

# ---------------------------------------------------------------- screenshots

# Screenshot $1 and the number of its pixels that differ from screenshot $2: sets $changed.
# Mutter draws its background again a shade off in places: nearly equal colours count as one.
changed_since() {
    import -window root "$out/$1"
    changed=$(compare -metric AE -fuzz 2% "$out/$1" "$out/$2" null: 2>&1 || true)
    changed=${changed%% *}
}

# Waits until screenshot $1 differs from screenshot $2 by at least $3 pixels ("more") or by
# at most $3 ("less"), as $4 says; $5 tells what is awaited.
wait_change() {
    start_clock
    while in_time; do
        changed_since "$1" "$2"
        if [[ $4 == more ]]; then ((changed >= $3)) && return; else ((changed <= $3)) && return; fi
        sleep 0.1
    done
    fail "$5: $changed pixels changed"
}

# The place of the board picture, found anywhere in a screenshot: sets board_x, board_y.
find_board() {
    local found_at=
    start_clock
    while in_time; do
        import -window root "$out/find.png"
        found_at=$("$reader" "$out/find.png" --find 2>/dev/null | sed -n 's/^at //p') || true
        [[ -n $found_at ]] && break
        sleep 0.1
    done
    [[ -n $found_at ]] || fail "no board picture on the screen $1"
    read -r board_x board_y <<<"$found_at"
    echo "the board picture lies at ($board_x, $board_y) $1"
}

# The pointer put where weston draws it over the board's top margin only.
park() { pointer_to "$((board_x + 25))" "$((board_y + 8))"; }

# A click in the board's left margin, where the pointer covers no square: the window takes
# the focus, and with the computer to move it plays a turn. It alternates between two spots
# too far apart for two clicks in a row to make a double click.
margin_spot=0
click_margin() {
    margin_spot=$((1 - margin_spot))
    click_at "$((board_x + 8))" "$((board_y + 180 + 40 * margin_spot))"
}

# The client area of a dialog $2 x $3 pixels large that screenshot $1 shows over main-only.png:
# the box of the changed pixels, leaving out the main window's title bar (greyed when it loses
# the focus), less the border that Qt's decorations draw around it (as wide at the bottom as
# at the sides); sets dialog_x, dialog_y. A compositor that shows the dialog late (nested
# mutter) may show it part drawn at first: the screenshot is then taken again until the whole
# dialog shows.
dialog_client() {
    local box w h x y border
    start_clock
    while :; do
        box=$(convert "$out/main-only.png" "$out/$1" -compose difference -composite -threshold 2% \
            -fill black -draw "rectangle $((board_x - 10)),$((board_y - 60)) $((board_x + 410)),$((board_y - 22))" \
            -format '%@' info:)
        IFS='x+' read -r w h x y <<<"$box"
        border=$(((w - $2) / 2))
        ((border >= 0 && h >= $3)) && break
        in_time || fail "the changed box $box is no dialog of $2 x $3"
        sleep 0.2
        import -window root "$out/$1"
    done
    dialog_x=$((x + border))
    dialog_y=$((y + h - border - $3))
}

parent_requests() { grep -c 'xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@' "$out/protocol.log" || true; }

# Opens dialog $1 with Alt+$2 and then key $3, waits until screenshot $4 shows it over
# main-only.png, and checks that the program asked for it to be transient for the main window;
# $5, if given, tells when.
open_dialog() {
    local requests
    requests=$(parent_requests)
    # Alt and the menu's key stay down until the menu shows: the popup asks the compositor
    # for the keyboard with the serial of the key's press, and weston refuses it (and closes
    # the menu at once) when a later key event, such as a quick release, has come first.
    xdotool keydown alt keydown "$2"
    wait_change menu.png main-only.png "$kMenuPixels" more "${5:+$5: }no menu after Alt+$2"
    xdotool keyup "$2" keyup alt
    # The item's key reaches the menu only once it shows.
    xdotool key "$3"
    wait_change "$4" main-only.png "$kWindowPixels" more "${5:+$5: }no $1 dialog"
    echo "$1 shown: $changed pixels changed"
    (($(parent_requests) > requests)) ||
        fail "$1 opened without a parent window (no xdg_toplevel.set_parent)"
}

# ---------------------------------------------------------------- the program

# Starts quindle on Qt's wayland platform, its protocol log in protocol.log; finds the board,
# which shows the start position, and checks the app_id of every window it made.
start_program() {
    step "start quindle on Qt's wayland platform under $compositor"
    WAYLAND_DISPLAY=$socket XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=wayland \
        WAYLAND_DEBUG=client "$quindle" </dev/null >"$out/quindle.log" 2>"$out/protocol.log" &
    app_pid=$!
    pids+=("$app_pid")
    find_board "after start-up"
    wait_board_is "$kStart" "after start-up"
    click_margin
    wait_board_is "$kStart" "after a click in the margin"
    import -window root "$out/start-position.png"
    expect_app_id
    find_main_window
}

# Checks that every app_id the program has set is the desktop entry's id.
expect_app_id() {
    local ids
    ids=$(grep -o 'xdg_toplevel@[0-9]*\.set_app_id("[^"]*")' "$out/protocol.log" |
        sed 's/.*set_app_id("\(.*\)")/\1/' | sort -u | paste -sd ' ')
    [[ $ids == "$kAppId" ]] || fail "the windows' app_id is \"$ids\", not \"$kAppId\""
    echo "app_id: $ids"
}

# Options > Preferences... (Alt+O, P): White's level $1 and Black's $2 by mouse (the items'
# indexes), OK with Enter.
set_levels() {
    step "Options > Preferences... (Alt+O, P): the levels $1 $2 by mouse, OK with Enter"
    open_preferences
    choose_levels "$1" "$2"
}

# Opens Preferences by Alt+O, P over the main window as main-only.png shows it, finds its
# client area (dialog_x, dialog_y) and checks that it shows the default levels.
open_preferences() {
    cp "$out/poll.png" "$out/main-only.png"
    open_dialog Preferences o p preferences.png
    dialog_client preferences.png "${kPreferencesSize%x*}" "${kPreferencesSize#*x}"
    echo "$compositor placed Preferences' client area at ($dialog_x, $dialog_y), the board" \
        "being at ($board_x, $board_y)"
    [[ $(shown_levels) == "0 2" ]] || fail "Preferences opened showing the levels $(shown_levels)"
    expect_child Preferences preferences.png
}

# In the open Preferences dialog: White's level $1 and Black's $2 by mouse, OK with Enter.
choose_levels() {
    click_at "$(item_x "$kWhiteGroupX")" "$(item_y "$1")"
    click_at "$(item_x "$kBlackGroupX")" "$(item_y "$2")"
    park
    start_clock
    while in_time && [[ $(shown_levels) != "$1 $2" ]]; do sleep 0.1; done
    import -window root "$out/preferences-changed.png"
    [[ $(shown_levels) == "$1 $2" ]] ||
        fail "Preferences shows the levels $(shown_levels) after clicks on $1 and $2"
    xdotool key Return
    wait_change closed.png main-only.png "$kSettledPixels" less "Preferences still shown"
}

# F2: the computer plays White's opening move.
opening_by_f2() {
    local before=$cells
    xdotool key F2
    wait_board_not "$before" "$kStart"
    expect_one_step "$kStart" "$cells" w
    echo "F2: White's opening move by the computer"
}

end_by_f10() {
    step "F10 ends the program"
    xdotool key F10
    expect_exit "F10"
}

# $1 moves of White's by mouse, each with the computer's reply (or a capture to be continued).
play_by_mouse() {
    local n from to next after before highlighted
    for ((n = 1; n <= $1; n++)); do
        before=$cells
        read -r _ from to next after < <("$reader" "$out/poll.png" "$board_x" "$board_y" --play w |
            grep '^play ')
        press "$from"
        start_clock
        while in_time; do
            look poll.png
            [[ ${cells:to-1:1} == '*' ]] && break
            sleep 0.05
        done
        [[ ${cells:to-1:1} == '*' ]] || fail "pressed on square $from: square $to is not highlighted"
        highlighted=$cells
        release "$to"
        park
        if [[ $next == w ]]; then
            wait_board_is "$after" "White's capture $from -> $to, to be continued"
            echo "White $from -> $to, the capture goes on"
            continue
        fi
        wait_board_not "$before" "$highlighted" "$after"
        expect_turn "$after" "$cells" b
        echo "White $from -> $to; Black replied: $after -> $cells"
    done
}

scenario_play() {
    start_program
    step "moves by mouse, each with the computer's reply"
    play_by_mouse "$kMoves"
    import -window root "$out/after-moves.png"

    set_levels 1 1
    opening_by_f2

    step "Help > About... (Alt+H, Enter), closed with Enter"
    look main-only.png
    open_dialog About h Return about.png
    expect_child About about.png
    xdotool key Return
    wait_change closed.png main-only.png "$kSettledPixels" less "About still shown"
    end_by_f10
}

scenario_game() {
    start_program
    # White Computer - Normal against Black Computer - Easy: a game of about 60 turns.
    set_levels 2 1
    opening_by_f2

    step "a game between two computer players, one turn per click in the margin, to Game over"
    local mover=b ply before left white_moves black_moves seen covered final requests
    requests=$(parent_requests)
    for ((ply = 1; ply <= kPlyCap; ply++)); do
        before=$cells
        cp "$out/poll.png" "$out/last-turn.png"
        read -r _ white_moves black_moves < <("$reader" "$out/poll.png" "$board_x" "$board_y" \
            --moves | grep '^moves ')
        left=$white_moves
        [[ $mover == b ]] && left=$black_moves
        ((left > 0)) || break
        click_margin
        # The turn shows on the board, unless the question it ends with shows up first: over
        # the board or, where the compositor puts it, beside it.
        start_clock
        seen=
        covered=0
        while in_time; do
            look poll.png
            if [[ -n $cells && $cells != *'?'* && $cells != "$before" ]]; then
                [[ $cells == "$seen" ]] && break
                seen=$cells
                continue
            fi
            seen=
            changed_since covered.png last-turn.png
            ((changed >= kWindowPixels)) && covered=1 && break
            sleep 0.05
        done
        if ((covered)); then
            echo "turn $ply ($mover) ended the game: its question shows before the board changed"
            cells=$before
            ply=$((ply + 1))
            break
        fi
        [[ $cells == "$seen" ]] || fail "turn $ply ($mover) did not show on the board"
        echo "turn $ply ($mover): $before -> $cells" >>"$out/turns.log"
        expect_turn "$before" "$cells" "$mover"
        [[ $mover == b ]] && mover=w || mover=b
    done
    ((ply <= kPlyCap)) || fail "no end of the game after $kPlyCap turns"
    final=$cells
    echo "the game ended after $((ply - 1)) turns"
    wait_change game-over.png last-turn.png "$kWindowPixels" more "no \"Game over\" question"
    echo "\"Game over\" shown: $changed pixels changed"
    (($(parent_requests) > requests)) ||
        fail "the question opened without a parent window (no xdg_toplevel.set_parent)"
    expect_child "Game over" game-over.png

    step "Yes (the key y) starts a new game: White's opening move is on the board"
    xdotool key y
    wait_board_not "$final"
    expect_one_step "$kStart" "$cells" w
    import -window root "$out/new-game.png"
    end_by_f10
}

# The main window's wl_surface in the protocol log: the surface of the first xdg_surface.
main_surface() {
    sed -n 's/.*get_xdg_surface(new id xdg_surface@[0-9]*, \(wl_surface@[0-9]*\)).*/\1/p' \
        "$out/protocol.log" | head -n 1
}

# Waits until the keyboard's last change of focus in the protocol log is its entry into the
# main window's surface: the compositor has given the main window the keyboard.
wait_keyboard_on_main() {
    local surface last=
    surface=$(main_surface)
    start_clock
    while in_time; do
        last=$(grep -o 'wl_keyboard@[0-9]*\.\(enter([0-9]*, wl_surface@[0-9]*\|leave\)' \
            "$out/protocol.log" | tail -n 1)
        [[ -n $surface && $last == *"enter("*", $surface" ]] && return
        sleep 0.1
    done
    fail "$1: the keyboard is not on the main window ($surface); its last change: $last"
}

scenario_dialogs() {
    start_program
    step "$kDialogRounds times: Preferences by Alt+O, P closed by Esc, then About by Alt+H," \
        "Enter closed by Enter; each key after a close reaches the main window"
    cp "$out/poll.png" "$out/main-only.png"
    local round
    for ((round = 1; round <= kDialogRounds; round++)); do
        open_dialog Preferences o p preferences.png "round $round"
        xdotool key Escape
        wait_change closed.png main-only.png "$kSettledPixels" less \
            "round $round: Preferences still shown after Esc"
        wait_keyboard_on_main "round $round, Preferences closed"
        open_dialog About h Return about.png "round $round, right after Preferences closed"
        xdotool key Return
        wait_change closed.png main-only.png "$kSettledPixels" less \
            "round $round: About still shown after Enter"
        wait_keyboard_on_main "round $round, About closed"
    done
    echo "$kDialogRounds rounds: each dialog opened by its keys and closed"
    end_by_f10
}

# Qt's own title bar, drawn where the compositor leaves it to the client (weston, mutter): 30
# pixels high over a 3-pixel border, its buttons 18 pixels wide, 5 apart and 8 in from the
# right border. The maximise button, the second from the right, has its centre 37 pixels left
# of the client area's right edge and 15 above its top. The main window's client area starts
# with its menu bar.
readonly kMaximiseLeft=37 kMaximiseAbove=15 kMenuBarHeight=18

requests_of() { grep -c "xdg_toplevel@[0-9]*\.$1()" "$out/protocol.log" || true; }

# The xdg_surface of the first (the main window's) or the last toplevel window made.
toplevel_surface() {
    sed -n 's/.*\(xdg_surface@[0-9]*\)\.get_toplevel(.*/\1/p' "$out/protocol.log" | "$1" -n 1
}

# The window geometry last set for xdg_surface $1.
window_geometry_of() {
    grep -o "$1\.set_window_geometry([^)]*)" "$out/protocol.log" | tail -n 1
}

# Clicks the maximise button over the client area whose top-right corner is at ($1, $2), of
# the window named $3 with the xdg_surface $4: the program asks to be maximised, survives the
# compositor's answer, asks at once to be back in the normal state and sets its window
# geometry back to what it was.
click_maximise() {
    local maximised unmaximised before
    maximised=$(requests_of set_maximized)
    unmaximised=$(requests_of unset_maximized)
    before=$(window_geometry_of "$4")
    click_at "$(($1 - kMaximiseLeft))" "$(($2 - kMaximiseAbove))"
    start_clock
    while in_time; do
        kill -0 "$app_pid" 2>/dev/null ||
            fail "quindle ended after a click on $3's maximise button:" \
                "$(grep -m 1 'error' "$out/protocol.log")"
        (($(requests_of unset_maximized) > unmaximised)) &&
            [[ $(window_geometry_of "$4") == "$before" ]] && break
        sleep 0.1
    done
    (($(requests_of set_maximized) > maximised)) ||
        fail "a click on $3's maximise button asked for no maximising"
    (($(requests_of unset_maximized) > unmaximised)) || fail "$3 stays maximised"
    [[ $(window_geometry_of "$4") == "$before" ]] ||
        fail "$3's geometry is $(window_geometry_of "$4"), not $before as before"
    echo "$3 maximised by its button and back: $before"
}

scenario_maximise() {
    start_program
    local main_x=$board_x main_y=$board_y main_surface
    main_surface=$(toplevel_surface head)
    step "the main window's maximise button: the window comes back to its size and place"
    click_maximise "$((board_x + kBoard))" "$((board_y - kMenuBarHeight))" "$kTitle" \
        "$main_surface"
    park
    start_clock
    while in_time; do
        find_board "after the maximise button"
        ((board_x == main_x && board_y == main_y)) && break
        sleep 0.1
    done
    ((board_x == main_x && board_y == main_y)) ||
        fail "the main window came back with its board at ($board_x, $board_y), not ($main_x, $main_y)"
    wait_board_is "$kStart" "after the maximise button"

    step "a move by mouse and the computer's reply"
    play_by_mouse 1

    step "Preferences' maximise button: the dialog comes back; levels by mouse, OK with Enter"
    look poll.png
    open_preferences
    local box_x=$dialog_x box_y=$dialog_y
    click_maximise "$((dialog_x + ${kPreferencesSize%x*}))" "$dialog_y" Preferences \
        "$(toplevel_surface tail)"
    park
    start_clock
    while in_time; do
        import -window root "$out/preferences-back.png"
        dialog_client preferences-back.png "${kPreferencesSize%x*}" "${kPreferencesSize#*x}"
        ((dialog_x == box_x && dialog_y == box_y)) && [[ $(shown_levels) == "0 2" ]] && break
        sleep 0.1
    done
    ((dialog_x == box_x && dialog_y == box_y)) ||
        fail "Preferences came back at ($dialog_x, $dialog_y), not ($box_x, $box_y)"
    [[ $(shown_levels) == "0 2" ]] || fail "Preferences shows the levels $(shown_levels) when back"
    choose_levels 0 1

    step "a move by mouse against Computer - Easy"
    wait_board_readable poll.png "after Preferences closed"
    play_by_mouse 1
    end_by_f10
}

# The pixels of the keyboard cursor's colour in screenshot $1.
cursor_pixels() {
    convert "$out/$1" -fill black +opaque "#0080FF" -fill white -opaque "#0080FF" \
        -format '%[fx:round(mean*w*h)]' info:
}

scenario_keys() {
    start_program
    wait_keyboard_on_main "after start-up"
    step "Space on e3 (square 11), where the cursor starts: its targets show"
    local highlighted moved pixels
    xdotool key space
    highlighted=$(with_square "$(with_square "$kStart" 14 '*')" 15 '*')
    wait_board_is "$highlighted" "Space on e3"
    pixels=$(cursor_pixels poll.png)
    # A band three pixels wide inside the edge of a square 40 pixels wide: 38² - 32² pixels.
    ((pixels == 420)) || fail "the cursor shows $pixels pixels of its colour, not 420"
    echo "Space on e3: the targets 14 and 15 show, and the cursor ($pixels pixels)"
    step "Right, Up, Space: e3 to f4 (11 -> 15), and Black's reply"
    xdotool key Right
    sleep 0.2
    xdotool key Up
    sleep 0.2
    import -window root "$out/cursor-on-f4.png"
    xdotool key space
    moved=$(with_square "$(with_square "$kStart" 11 .)" 15 w)
    wait_board_not "$kStart" "$highlighted" "$moved"
    expect_one_step "$moved" "$cells" b
    echo "e3 to f4 by keys; Black replied: $cells"
    step "Space on f4's man, then Esc: the selection dropped"
    local before=$cells
    xdotool key space
    wait_board_not "$before" "Space on f4"
    [[ $cells == *'*'* ]] || fail "Space on f4 showed no target: $cells"
    xdotool key Escape
    wait_board_is "$before" "Esc after Space on f4"
    end_by_f10
}

[[ $(type -t "$scenario") == function ]] || fail "no scenario ${scenario#scenario_}"
start_x 1280x1024x24
"start_$compositor"
"$scenario"
echo "PASS"

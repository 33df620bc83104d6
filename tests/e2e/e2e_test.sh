#!/usr/bin/env bash
# Plays the built program in a real X server as a person would: presses, releases and keys
# through xdotool, and screenshots whose pixels tell the position on the board. One scenario
# per run, each in an X server of its own, so that several run side by side. The openbox-*
# scenarios run under a window manager (Openbox), as people run the program; the bare-* ones
# run without one, where only the program itself can give its windows the keyboard.
#
#   e2e_test.sh SCENARIO QUINDLE READ_BOARD XPROBE OUTDIR
#
# SCENARIO: one of the scenario_* functions below, without the prefix and with '-' for '_'
# (openbox-play, openbox-game-yes, openbox-game-no, openbox-menu, openbox-keys, bare-dialogs,
# bare-game); QUINDLE: the program; READ_BOARD: the screenshot reader (read_board.cpp);
# XPROBE: the X client that reads the cursor and the focus and sends close requests
# (xprobe.c); OUTDIR: where screenshots and logs are kept (emptied first).
set -euo pipefail
# shellcheck source=desktop.sh
source "$(dirname "$0")/desktop.sh"
expect_args 5 "SCENARIO QUINDLE READ_BOARD XPROBE OUTDIR" "$@"
readonly scenario=scenario_${1//-/_} quindle=$2 reader=$3 xprobe=$4 out=$5

readonly ratio=1
readonly poll_shot=poll.bmp # a .bmp is quicker to write than a .png
readonly kPlyCap=200     # turns a game between two computer players may take
readonly kScreen=1280x1024x24
# The Preferences dialog's OK and Cancel buttons' centres in its client area (its radio
# buttons: desktop.sh).
readonly kOkCentreX=113 kOkCentreY=188 kCancelCentreX=241
readonly kGameMenuX=20 kHelpMenuX=125   # the menu bar's "Game" and "Help" from its left
readonly kAboutOkCentreX=129 kAboutOkCentreY=68
# The "Game over" box: the Yes button's centre from the client area's bottom-right corner,
# and the close button of Openbox's default theme from the top-right corner of the client
# area (the title bar is 20 pixels high).
readonly kYesFromRight=137 kYesFromBottom=25 kCloseBoxFromRight=11 kCloseBoxAbove=11

prepare Xvfb openbox xdotool xwininfo xprop import
[[ -x $quindle ]] || fail "no program at $quindle"
[[ -x $reader ]] || fail "no screenshot reader at $reader"
[[ -x $xprobe ]] || fail "no X probe at $xprobe"

# ---------------------------------------------------------------- the window manager

# Waits until window $1 has the keyboard focus; $2 tells when.
expect_focus() {
    local now
    start_clock
    while in_time; do
        now=$("$xprobe" focus)
        [[ $now == "$1" ]] && return
        sleep 0.05
    done
    fail "$2: the keyboard focus is on ${now:-nothing} ($(window_name "$now")), not on $1"
}

window_name() { xdotool getwindowname "$1" 2>/dev/null || echo "no window"; }

# ---------------------------------------------------------------- the program

# Starts quindle and finds its main window, which takes the keyboard by itself; sets main,
# board_x, board_y.
launch() {
    step "start quindle ($1)"
    start_quindle "$1" "$quindle"
    expect_focus "$main" "after start-up"
}

# ---------------------------------------------------------------- the board

# Plays the White man on $1 to $2 and waits for Black's reply.
play_opening() {
    press "$1"
    release "$2"
    wait_board_not "$kStart" "$(with_square "$kStart" "$2" '*')" \
        "$(with_square "$(with_square "$kStart" "$1" .)" "$2" w)" ||
        fail "\"Game over\" after one move"
}

# ---------------------------------------------------------------- the menu and dialogs

# Options > Preferences... by keyboard; checks that the dialog opens centred over the main
# window, with the keyboard, showing levels $1 (White) and $2 (Black), then clicks on the items of levels $3 and
# $4, waits for them to show as checked, and clicks on OK.
set_players() {
    menu_keys o p
    # A click before the dialog has the keyboard may reach it before it is ready for clicks.
    expect_preferences "$1 $2"
    click_at "$(item_x "$kWhiteGroupX")" "$(item_y "$3")"
    click_at "$(item_x "$kBlackGroupX")" "$(item_y "$4")"
    start_clock
    while in_time && [[ $(shown_levels) != "$3 $4" ]]; do sleep 0.1; done
    import -window root "$out/preferences.png"
    [[ $(shown_levels) == "$3 $4" ]] ||
        fail "Preferences shows the levels $(shown_levels) after clicks on $3 and $4"
    click_at "$((dialog_x + kOkCentreX))" "$((dialog_y + kOkCentreY))"
    wait_window_gone "Preferences"
    expect_focus "$main" "after a click on OK in Preferences"
}

# Waits for the Preferences dialog, which must open centred over the main window, with the
# keyboard, showing levels $1 (White and Black, as "0 2"); sets $dialog.
expect_preferences() {
    wait_window "Preferences"
    dialog=$found
    expect_centred "$dialog" Preferences
    expect_focus "$dialog" "when Preferences opened"
    expect_levels "$1" "when Preferences opened"
}

# Waits until the dialog shows levels $1; $2 tells when.
expect_levels() {
    local shown
    start_clock
    while in_time; do
        shown=$(shown_levels)
        [[ $shown == "$1" ]] && return
        sleep 0.05
    done
    import -window root "$out/preferences-failed.png"
    fail "$2: Preferences shows the levels $shown, not $1"
}

# Presses key $1 in the Preferences dialog and waits until it shows levels $2.
key_shows() {
    xdotool key "$1"
    expect_levels "$2" "after $1"
}

# Checks that dialog $1 (named $2) lies centred over the main window by the outer bounds,
# measured by the client areas: Openbox frames both windows alike, and without a window
# manager there are no frames. Sets dialog_x, dialog_y.
expect_centred() {
    window_geometry "$1"
    dialog_x=$geo_x dialog_y=$geo_y
    local left=$(((win_w - geo_w) / 2 + win_x)) top=$(((win_h - geo_h) / 2 + win_y))
    [[ $dialog_x -eq $left && $dialog_y -eq $top ]] ||
        fail "$2 opened at ($dialog_x, $dialog_y), not centred over the main window: ($left, $top)"
}

# Help > About... with the mouse: the dialog opens centred over the main window, and a click
# on its OK button closes it.
show_about() {
    menu_click "$kHelpMenuX" 1 1
    wait_window "About"
    expect_centred "$found" About
    import -window root "$out/about.png"
    click_at "$((dialog_x + kAboutOkCentreX))" "$((dialog_y + kAboutOkCentreY))"
    wait_window_gone "About"
}



# Opens the menu whose title lies $1 pixels right of the window's left edge with a click,
# then clicks item $2 of the $3 items of its popup.
menu_click() {
    xdotool mousemove "$((win_x + $1))" "$((win_y + (win_h - kBoard) / 2))" mousedown 1 mouseup 1
    wait_popup "a click on the menu bar at x = $1"
    window_geometry "$popup"
    import -window root "$out/menu.png"
    xdotool mousemove "$((geo_x + geo_w / 2))" "$((geo_y + geo_h * (2 * $2 - 1) / (2 * $3)))" \
        mousedown 1 mouseup 1
}


# ---------------------------------------------------------------- the cursor and the box

# The "Game over" box $box: checks that it has the keyboard, then sets box_x, box_y, box_w,
# box_h to its client area.
expect_box_focused() {
    expect_focus "$box" "when the \"Game over\" box showed ($1)"
    window_geometry "$box"
    box_x=$geo_x box_y=$geo_y box_w=$geo_w box_h=$geo_h
}

# Waits until the window manager stacks the "Game over" box $box over the main window $main.
expect_box_over_main() {
    local order id at=0 main_at=0 box_at=0
    start_clock
    while in_time; do
        order=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*')
        at=0 main_at=0 box_at=0
        for id in $order; do
            at=$((at + 1))
            ((id == main)) && main_at=$at
            ((id == box)) && box_at=$at
        done
        ((main_at > 0 && box_at > main_at)) && return
        sleep 0.1
    done
    import -window root "$out/box-under-main.png"
    fail "the \"Game over\" box is not over the main window (stacking from the bottom:" \
        "${order//$'\n'/ }, main $(printf '0x%x' "$main"), box $(printf '0x%x' "$box"))"
}

# Waits for the new game after Yes: White's opening move on the board.
expect_new_game() {
    wait_window_gone "Game over"
    wait_board_not "$1" || fail "\"Game over\" again right after Yes"
    expect_one_step "$kStart" "$cells" w
}

# Closes dialog $1 (Preferences or About) the way $2 tells, with the dialog open and its
# client area at dialog_x, dialog_y.
close_dialog() {
    case $2 in
        escape) xdotool key Escape ;;
        enter) xdotool key Return ;;
        space) xdotool key space ;;
        close-request) "$xprobe" close "$dialog" ;;
        cancel-click) click_at "$((dialog_x + kCancelCentreX))" "$((dialog_y + kOkCentreY))" ;;
        ok-click) click_at "$((dialog_x + kAboutOkCentreX))" "$((dialog_y + kAboutOkCentreY))" ;;
        *) fail "no way \"$2\" to close a dialog" ;;
    esac
    wait_window_gone "$1"
}

# ---------------------------------------------------------------- scenarios

# Both sides the computer, White Computer - Normal and Black Computer - Easy, set in
# Preferences from the default levels; F2 then shows White's opening move.
computer_against_computer() {
    set_players 0 2 2 1
    xdotool key F2
    wait_board_not "$kStart" || fail "\"Game over\" after F2"
    expect_one_step "$kStart" "$cells" w
}

scenario_openbox_play() {
    start_wm
    launch play

    step "the start position after launch"
    wait_board_is "$kStart" "after start-up"
    import -window root -crop "${win_w}x${win_h}+${win_x}+${win_y}" +repage "$out/start-position.png"

    step "the hand over a movable man; a quick move from it onto the menu bar shows the arrow"
    square_point 14
    xdotool mousemove "$sq_x" "$sq_y"
    wait_cursor --not "" "over the empty square 14"
    arrow=$cursor
    square_point 10
    xdotool mousemove "$sq_x" "$sq_y"
    wait_cursor --not "$arrow" "over the movable man on square 10"
    hand=$cursor
    echo "cursors: arrow $arrow, hand $hand"
    xdotool mousemove "$sq_x" "$((win_y + (win_h - kBoard) / 2))"
    wait_cursor "$arrow" "on the menu bar, straight from the man on square 10"
    square_point 10
    xdotool mousemove "$sq_x" "$sq_y"
    wait_cursor "$hand" "back over the man on square 10"

    step "a person's move 10 -> 14, then Black's reply"
    play_10_14 move

    step "F2 sets up the start position"
    xdotool key F2
    wait_board_is "$kStart" "after F2"

    step "Preferences, first opened, has the focus on White's group: Down selects" \
        "Computer - Easy and Enter presses OK; F2, with no click, shows White's opening move"
    menu_keys o p
    expect_preferences "0 2"
    import -window root "$out/preferences-first.png"
    key_shows Down "1 2"
    xdotool key Return
    wait_window_gone Preferences
    expect_focus "$main" "after Enter in Preferences"
    xdotool key F2
    wait_board_not "$kStart" || fail "\"Game over\" after F2"
    expect_one_step "$kStart" "$cells" w

    step "Preferences again: the focus is where it was; the arrows go round both groups," \
        "Tab and Shift+Tab move between them; Shift+Tab from White reaches Cancel, Enter presses it"
    menu_keys o p
    expect_preferences "1 2"
    for key_levels in Up:"0 2" Up:"3 2" Left:"2 2" Right:"3 2" Down:"0 2" Down:"1 2" \
        Tab: Down:"1 3" Down:"1 0" Right:"1 1" shift+Tab: Left:"0 1" Right:"1 1"; do
        if [[ -n ${key_levels#*:} ]]; then
            key_shows "${key_levels%%:*}" "${key_levels#*:}"
        else
            xdotool key "${key_levels%%:*}"
        fi
    done
    xdotool key shift+Tab Return
    wait_window_gone Preferences
    expect_focus "$main" "after Enter on Cancel"

    step "Preferences a third time: Cancel put the levels back and kept the focus; Tab from it" \
        "reaches White's group, Black's and OK; Space presses OK: White Computer - Normal," \
        "Black Computer - Easy"
    menu_keys o p
    expect_preferences "1 2"
    xdotool key Tab
    key_shows Down "2 2"
    xdotool key Tab
    key_shows Left "2 1"
    xdotool key Tab space
    wait_window_gone Preferences
    expect_focus "$main" "after Space on OK"
    xdotool key F2
    wait_board_not "$kStart" || fail "\"Game over\" after F2"
    expect_one_step "$kStart" "$cells" w

    step "F10 ends the program"
    xdotool key F10
    expect_exit "F10"
}

scenario_openbox_game_yes() {
    start_wm
    launch game-yes
    wait_board_is "$kStart" "after start-up"
    computer_against_computer

    step "a game between two computer players, one turn per click in the margin"
    play_to_game_over game-1
    step "the box has the keyboard; Openbox's close box and Alt+F4 leave it open;" \
        "a click on Yes answers it"
    expect_box_focused "under Openbox"
    local functions
    functions=$(mwm_functions "$box")
    echo "the box's _MOTIF_WM_HINTS functions: $functions"
    ((functions & kMwmClose)) || fail "the \"Game over\" box asks for no close function"
    ((functions & (kMwmMinimise | kMwmMaximise))) &&
        fail "the \"Game over\" box asks for a minimise or maximise function ($functions)"
    final=$cells
    import -window root "$out/game-over-box.png"
    click_at "$((box_x + box_w - kCloseBoxFromRight))" "$((box_y - kCloseBoxAbove))"
    xdotool key alt+F4
    # Openbox takes these clicks first, so the one on Yes reaches the box after the two requests.
    click_at "$((box_x + box_w - kYesFromRight))" "$((box_y + box_h - kYesFromBottom))"
    expect_new_game "$final"
    expect_focus "$main" "after a click on Yes in the \"Game over\" box"
    xdotool key F10
    expect_exit "F10"
}

scenario_openbox_game_no() {
    start_wm
    launch game-no
    wait_board_is "$kStart" "after start-up"
    computer_against_computer

    step "a game to its end; F2 in the box sets up a new game;" \
        "Return answers No and ends the program"
    play_to_game_over game-2
    expect_box_focused "under Openbox"
    final=$cells
    xdotool key F2
    wait_board_not --box-open "$final"
    expect_one_step "$kStart" "$cells" w
    [[ -n $(visible_windows "Game over") ]] || fail "the \"Game over\" box went away on F2"
    expect_focus "$box" "after F2 in the box"
    step "a click on the main window, which Openbox raises, leaves the box over it"
    click_margin
    expect_box_over_main
    xdotool windowactivate --sync "$box"
    expect_focus "$box" "after the box was activated again"
    xdotool key Return
    expect_exit "Return in the question (No is its default button)"
}

scenario_openbox_menu() {
    start_wm
    launch menu
    step "Help > About..., Game > New and Game > Exit with the mouse"
    wait_board_is "$kStart" "after start-up"
    play_opening 9 13
    show_about
    expect_focus "$main" "after a click on OK in About"
    menu_click "$kGameMenuX" 1 2
    wait_board_is "$kStart" "after Game > New"
    menu_click "$kGameMenuX" 2 2
    expect_exit "Game > Exit"
}

scenario_openbox_keys() {
    start_wm
    launch keys
    step "Game > New with Alt+G, N; F10 ends the program"
    wait_board_is "$kStart" "after start-up"
    play_opening 11 15
    menu_keys g n
    wait_board_is "$kStart" "after Alt+G, N"
    xdotool key F10
    expect_exit "F10"
}

scenario_bare_dialogs() {
    launch no-wm
    step "without a window manager: Black a person, set from the keyboard"
    wait_board_is "$kStart" "after start-up"
    menu_keys o p
    expect_preferences "0 2"
    xdotool key Tab
    key_shows Up "0 1"
    key_shows Up "0 0"
    xdotool key Return
    wait_window_gone Preferences
    expect_focus "$main" "after Enter in Preferences"

    step "without a window manager: a dialog closed by any of its ways gives the keyboard back" \
        "to the main window; F2 or Alt+G, N then sets up a new game"
    for way in preferences:escape preferences:enter preferences:close-request \
        preferences:cancel-click about:enter about:space about:close-request about:ok-click; do
        press 9
        release 13
        wait_board_is "$(with_square "$(with_square "$kStart" 9 .)" 13 w)" "after the move 9 -> 13"
        if [[ ${way%%:*} == preferences ]]; then
            menu_keys o p
            expect_preferences "0 0"
            name=Preferences
        else
            menu_keys h Return
            wait_window About
            dialog=$found
            expect_centred "$dialog" About
            expect_focus "$dialog" "when About opened"
            name=About
        fi
        close_dialog "$name" "${way#*:}"
        expect_focus "$main" "after $name closed ($way)"
        if [[ $name == About ]]; then menu_keys g n; else xdotool key F2; fi
        wait_board_is "$kStart" "a new game after $name closed ($way)"
    done
    xdotool key F10
    expect_exit "F10"
}

scenario_bare_game() {
    launch no-wm
    wait_board_is "$kStart" "after start-up"
    step "without a window manager: White Computer - Normal, Black Computer - Easy; the" \
        "\"Game over\" box takes the keyboard; Esc and a close request leave it open;" \
        "Y answers Yes and the main window has the keyboard again: F10 ends the program"
    computer_against_computer
    play_to_game_over game-3
    expect_box_focused "without a window manager"
    final=$cells
    xdotool key Escape
    "$xprobe" close "$box"
    xdotool key y
    expect_new_game "$final"
    expect_focus "$main" "after Y in the \"Game over\" box"
    xdotool key F10
    expect_exit "F10"
}

[[ $(type -t "$scenario") == function ]] || fail "no scenario ${1}"
start_x "$kScreen"
"$scenario"
echo "PASS"

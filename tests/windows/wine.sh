# shellcheck shell=bash disable=SC2154 # $out, $wine, $wineserver, $pictures: the sourcing script
# Shared by the tests of the Windows downloads under Wine: makes a fresh Wine prefix in
# $out/prefix with nothing on Wine's path but Windows' own folders, runs its programs, and
# stops its server with everything in it when the test ends. Sourced after
# tests/e2e/desktop.sh; the sourcing script sets $out, $wine (wine64), $wineserver and
# $pictures (tests/app/pictures).

# Wine's settings for the prefix: no Mono or Gecko to offer, no debug output, and no menu
# entries of the Linux desktop made for the Start menu's shortcuts (winemenubuilder would
# write them into the home folder); WINEPATH is unset, so that a program finds only what lies
# beside it and what Windows has.
wine_settings=(WINEPREFIX="$out/prefix" WINEDEBUG=-all
    WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
wine_env() { env -u WINEPATH "${wine_settings[@]}" "$@"; }

# Stops the prefix's server and every Windows process in it, then the processes started here.
stop_wine() {
    if [[ -d $out/prefix ]]; then
        wine_env "$wineserver" -k 2>/dev/null || true
        wine_env "$wineserver" -w 2>/dev/null || true
    fi
}
trap 'stop_wine; stop_all' EXIT

# After a pass: stops the prefix's server and deletes the prefix (some 700 MB); a failed test
# keeps it beside its screenshots and logs.
drop_prefix() {
    stop_wine
    rm -rf "$out/prefix"
}

# Makes the fresh prefix.
make_prefix() {
    step "a fresh Wine prefix"
    rm -rf "$out/prefix"
    wine_env "$wine" wineboot --init >"$out/wineboot.log" 2>&1 || fail "wineboot failed"
    wine_env "$wineserver" -w
}

# Writes $out/$1, a script that runs the Windows program $2 in the prefix, so that the
# program can be started as the Linux one is (start_quindle); its status is the program's.
wine_launcher() {
    {
        echo '#!/bin/bash'
        printf 'exec'
        printf ' %q' env -u WINEPATH "${wine_settings[@]}" "$wine" "$2"
        echo ' "$@"'
    } >"$out/$1"
    chmod +x "$out/$1"
}

# Checks that the start position shows, drawn exactly as tests/app/pictures/start.png, in the
# window found by start_quindle; keeps the board's picture as $1.png.
expect_start_picture() {
    wait_board_is "$kStart" "after start-up"
    import -window root -crop "${kBoard}x${kBoard}+${board_x}+${board_y}" +repage "$out/$1.png"
    local differ
    differ=$(compare -metric AE "$out/$1.png" "$pictures/start.png" null: 2>&1) || true
    [[ $differ == 0 ]] ||
        fail "the start picture differs from tests/app/pictures/start.png in $differ pixels"
    echo "the start picture equals tests/app/pictures/start.png"
}

# Reads the frames of the windows named KIND=TITLE ($@) with the test's Windows program $styles
# (window_styles.exe), which prints them; fails when one departs from its kind's.
expect_frames() {
    local status=0
    wine_env "$wine" "$styles" "$@" | tr -d '\r' | tee -a "$out/frames.txt" || status=$?
    ((status == 0)) || fail "a window's frame departs from its kind's (status $status): $*"
}

# shellcheck shell=bash disable=SC2154 # $out: the sourcing script
# Starts a private desktop session for a screen reader's view of the program, on top of the
# end-to-end helpers (desktop.sh): a D-Bus session bus, the accessibility bus and its registry,
# and for Orca a speech server whose only voice writes what would be spoken to a file. Every
# process is started here as a child and stopped by its id. Sourced.

# shellcheck source=../e2e/desktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/desktop.sh"

# Starts the session bus (start_bus) with XDG_RUNTIME_DIR at $out/run, where the speech
# server puts its socket.
start_session_bus() {
    mkdir -p "$out/run"
    chmod 700 "$out/run"
    export XDG_RUNTIME_DIR=$out/run
    start_bus
}

bus_has_owner() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# The accessibility bus, then its registry. Nothing may ask for the bus before the launcher
# owns its name, or the session bus starts a second launcher; a registry the bus starts by
# itself would outlive the launcher, so it is started here.
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 \
        </dev/null >"$out/bus-launcher.log" 2>&1 &
    pids+=($!)
    start_clock
    while in_time && ! bus_has_owner org.a11y.Bus; do sleep 0.05; done
    bus_has_owner org.a11y.Bus || fail "no accessibility bus within ${kWait} s"
    /usr/libexec/at-spi2-registryd </dev/null >"$out/registryd.log" 2>&1 &
    pids+=($!)
    echo "accessibility bus and registry started"
}

# A speech server with one output module, which appends each text it is given to $1, one line
# a chunk, and plays no sound; exports SPEECHD_ADDRESS for its clients.
start_speech() {
    local conf=$out/speech-dispatcher
    mkdir -p "$conf/modules"
    : >"$1"
    cat >"$conf/speechd.conf" <<CONF
AddModule "textlog" "sd_generic" "textlog.conf"
DefaultModule textlog
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
    cat >"$conf/modules/textlog.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>'$1'"
AddVoice "en" "MALE1" "en"
GenericLanguage "en" "en" "utf-8"
CONF
    speech-dispatcher --run-single --timeout 0 --config-dir "$conf" \
        --socket-path "$out/run/speechd.sock" </dev/null >"$out/speechd.log" 2>&1 &
    pids+=($!)
    export SPEECHD_ADDRESS=unix_socket:$out/run/speechd.sock
    start_clock
    while in_time && [[ ! -S $out/run/speechd.sock ]]; do sleep 0.05; done
    [[ -S $out/run/speechd.sock ]] || fail "the speech server made no socket within ${kWait} s"
    echo "speech server started"
}

# The command that runs its arguments in a process namespace of their own, with a /proc of
# their own and killed with the command: Orca refuses to start while another Orca of the same
# user runs anywhere on the machine (it looks for one with pgrep), and there it sees only
# itself. As root a PID namespace; otherwise first a user namespace, the user mapped to
# itself, which the D-Bus buses still accept. Fails, saying why, where neither is possible.
isolation() {
    local base=(unshare --pid --fork --kill-child=SIGKILL --mount-proc)
    [[ $(id -u) -eq 0 ]] || base=(unshare --map-current-user --pid --fork --kill-child=SIGKILL
        --mount-proc)
    local why
    if ! why=$("${base[@]}" true 2>&1); then
        fail "cannot run Orca apart from the machine's other processes (${base[*]}: ${why:-no \
reason given}); it would refuse to start beside any other Orca of this user"
    fi
    isolated=("${base[@]}")
}

# Orca with preferences of its own, in a process namespace of its own (isolation), speaking
# through the speech server above; it has spoken once its greeting is in transcript $1. It
# ignores TERM: stop_orca ends it.
start_orca() {
    mkdir -p "$out/orca-prefs"
    isolation
    "${isolated[@]}" orca --user-prefs "$out/orca-prefs" --debug-file "$out/orca-debug.log" \
        </dev/null >"$out/orca.log" 2>&1 &
    orca_pid=$!
    pids+=("$orca_pid")
    start_clock
    while in_time && [[ ! -s $1 ]] && kill -0 "$orca_pid" 2>/dev/null; do sleep 0.1; done
    if [[ ! -s $1 ]]; then
        grep -q "Another screen reader" "$out/orca.log" &&
            fail "Orca refused to start beside another Orca: $(head -n 1 "$out/orca.log")"
        kill -0 "$orca_pid" 2>/dev/null ||
            fail "Orca ended before it spoke: $(tail -n 3 "$out/orca.log")"
        fail "Orca said nothing within ${kWait} s"
    fi
    echo "Orca started: $(head -n 1 "$1")"
}

stop_orca() {
    kill -KILL "$orca_pid" 2>/dev/null || true
    wait "$orca_pid" 2>/dev/null || true
    forget_pid "$orca_pid"
}

# Starts program $1 with its accessibility bridge on under X; sets app_pid and main.
start_accessible_quindle() {
    env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$1" \
        </dev/null >"$out/quindle.log" 2>&1 &
    app_pid=$!
    pids+=("$app_pid")
    wait_window "$kTitle"
    main=$found
    echo "quindle started"
}

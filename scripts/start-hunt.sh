#!/usr/bin/env bash
# Starts the game many times as the end-to-end tests start it, beside a CPU and memory load,
# to catch a start that ends unasked or never shows its window. Each start has an X server
# (Xvfb, 1280 x 900) and Openbox of its own, waited for as the tests wait for them; the scale
# factors 1, 1.25, 1.5, 2, 2.5 and 3 take turns. A start passes when the window "Quindle v0.2b"
# shows within 20 s and F10 then ends the program with status 0. A failing start keeps the
# program's output, Openbox's log and the core dump (ulimit -c; the kernel's core_pattern is
# left as it is) in OUT; a program that never shows its window is ended with SIGABRT, for its
# core. The load (stress-ng) and every start are bound to CORES cores, so that the rest of the
# machine is left alone, and the load ends with the run.
#   scripts/start-hunt.sh [STARTS [CORES]] [-- RUNNER...]     (defaults: 1000 4)
#     RUNNER: a command the program runs under, for instance: -- qemu-x86_64 -cpu qemu64
# PROGRAM (default: build/quindle) and OUT (default: a new folder in /tmp) override.
set -euo pipefail
cd "$(dirname "$0")/.."
starts=${1:-1000}
cores=${2:-4}
runner=()
while (($# > 0)); do
    if [[ $1 == -- ]]; then
        shift
        runner=("$@")
        break
    fi
    shift
done
program=$(realpath "${PROGRAM:-build/quindle}")
out=${OUT:-$(mktemp -d /tmp/start-hunt.XXXXXX)}
mkdir -p "$out"
readonly kTitle="Quindle v0.2b" kScales=(1 1.25 1.5 2 2.5 3) kWaitUs=20000000
for tool in Xvfb openbox xdotool xprop stress-ng taskset; do
    command -v "$tool" >/dev/null || { echo "start-hunt.sh: $tool is missing" >&2 && exit 2; }
done

# The last cores of the machine.
last=$(($(nproc) - 1))
first=$((last - cores + 1 < 0 ? 0 : last - cores + 1))
bind=(taskset -c "$first-$last")

pids=()
stop_all() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    pids=()
}
load_pid=
trap 'stop_all; [[ -n $load_pid ]] && kill "$load_pid" 2>/dev/null; true' EXIT

"${bind[@]}" stress-ng --cpu $((cores * 3 / 2)) --vm 2 --vm-bytes 256M --timeout 4h --quiet \
    </dev/null >"$out/stress.log" 2>&1 &
load_pid=$!

# now_us: the time in microseconds.
now_us() { echo "${EPOCHREALTIME/./}"; }

# One start, $1 its number, $2 its scale factor: prints its result line.
start_once() {
    local i=$1 scale=$2 t0 deadline shown=0 ended=0 status=0 kind
    rm -f "$out/display"
    "${bind[@]}" Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x900x24 \
        3>"$out/display" 2>"$out/xvfb.log" </dev/null &
    pids+=($!)
    until [[ -s $out/display ]]; do sleep 0.02; done
    DISPLAY=":$(head -n 1 "$out/display")"
    export DISPLAY
    "${bind[@]}" openbox --sm-disable </dev/null >"$out/openbox.log" 2>&1 &
    pids+=($!)
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        sleep 0.05
    done

    t0=$(now_us)
    (
        ulimit -c unlimited
        cd "$out"
        exec env -u QT_QPA_PLATFORM -u LANGUAGE LC_ALL=C.UTF-8 QT_SCALE_FACTOR="$scale" \
            "${bind[@]}" "${runner[@]}" "$program"
    ) </dev/null >"$out/run.log" 2>&1 &
    local app=$!
    deadline=$((t0 + kWaitUs))
    while (($(now_us) < deadline)); do
        kill -0 "$app" 2>/dev/null || { ended=1 && break; }
        if [[ -n $(xdotool search --onlyvisible --pid "$app" --name "^$kTitle\$" \
            2>/dev/null) ]]; then
            shown=1 && break
        fi
        sleep 0.05
    done
    local took=$((($(now_us) - t0) / 1000))
    if ((shown)); then
        xdotool key F10
        for ((k = 0; k < 200; k++)); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
    fi
    kill -0 "$app" 2>/dev/null && kill -ABRT "$app"
    wait "$app" || status=$?
    if ((shown && status == 0)); then
        kind=passed
    elif ((shown)); then
        kind="ended with status $status after F10"
    elif ((ended)); then
        kind="ended with status $status before its window showed"
    else
        kind="showed no window within $((kWaitUs / 1000000)) s"
    fi
    stop_all
    echo "$i scale=$scale ms=$took $kind"
    if [[ $kind != passed ]]; then
        mv "$out/run.log" "$out/run-$i.log"
        cp "$out/openbox.log" "$out/openbox-$i.log"
        if [[ -e $out/core ]]; then mv "$out/core" "$out/core-$i"; fi
    fi
}

echo "$starts starts on cores $first-$last beside stress-ng; results in $out"
for ((i = 1; i <= starts; i++)); do
    start_once "$i" "${kScales[$((i % ${#kScales[@]}))]}" >>"$out/results.txt"
    tail -n 1 "$out/results.txt"
done
failed=$(grep -vc ' passed$' "$out/results.txt" || true)
awk '{ split($3, t, "="); sum += t[2]; if (t[2] > max) max = t[2] }
    END { printf "from start to window (or end): %.0f ms on average, %d at most\n",
        sum / NR, max }' \
    "$out/results.txt"
echo "$starts starts, $failed failed"
((failed == 0))

#!/usr/bin/env bash
# Builds everything with warnings as errors, checks formatting and clang-tidy, and runs every
# test, with every part required: a missing dependency fails the configure. The trees are
# those of CMakePresets.json. JOBS (default: every core) sets the parallel jobs.
#   scripts/test.sh [--quick]    --quick: the dev tree's build, the style check and the
#                                engine, search and application tests only, with the set-up's
#                                quick tier (the game, its suites and benchmarks required)
#
# Each part is a workflow preset of CMakePresets.json (a tree's configure, build, package and
# tests), or a script, which `cmake --workflow --preset NAME` or the script reruns alone. They
# run side by side, each with its output in a log that is shown when it ends: the whole
# command fails when any part fails. The dev tree's build and tests are the longest chain and
# keep the full JOBS; the sanitizer, Windows and browser trees and the packagers' builds run
# beside them with half the jobs each (all of them on three cores or fewer), at a lower
# priority, taking the cores that the dev tree leaves idle.
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-} in
    "" | --quick) ;;
    *) echo "usage: scripts/test.sh [--quick]" >&2 && exit 2 ;;
esac
jobs=${JOBS:-$(nproc)}
# Half the jobs for the parts beside the dev tree; all of them on a machine of three cores or
# fewer, where half would leave a core idle once one part is left.
side_jobs=$((jobs <= 3 ? jobs : (jobs + 1) / 2))

logs=$(mktemp -d)
declare -A part_of=()  # process id -> part
declare -A started=()  # part -> time it started
failed=()

# Every part in a process group of its own, so that an interrupted or failed run can end it
# with all it started.
set -m
stop_parts() {
    local pid
    for pid in "${!part_of[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
}
trap 'stop_parts; rm -rf "$logs"' EXIT
trap 'exit 130' INT TERM

# part NAME COMMAND...: runs COMMAND in the background, its output in NAME's log.
part() {
    local name=$1
    shift
    "$@" </dev/null >"$logs/$name.log" 2>&1 &
    part_of[$!]=$name
    started[$name]=$SECONDS
}

# Waits for every part, showing each one's log as it ends and marking it passed or failed for
# the parts that wait for it; fails if any part failed.
wait_for_parts() {
    local pid name status
    while ((${#part_of[@]} > 0)); do
        status=0
        wait -n -p pid "${!part_of[@]}" || status=$?
        name=${part_of[$pid]}
        unset "part_of[$pid]"
        if ((status == 0)); then
            touch "$logs/$name.passed"
        else
            touch "$logs/$name.failed"
            failed+=("$name")
        fi
        echo "==== $name: $( ((status == 0)) && echo passed || echo "FAILED ($status)") in" \
            "$((SECONDS - started[$name])) s ===="
        cat "$logs/$name.log"
    done
    if ((${#failed[@]} > 0)); then
        echo "FAILED: ${failed[*]}" >&2
        exit 1
    fi
}

# after PART COMMAND...: in a part, waits until part PART has ended, then runs COMMAND if PART
# passed; fails if it failed.
after() {
    local name=$1
    shift
    until [[ -e $logs/$name.passed || -e $logs/$name.failed ]]; do sleep 2; done
    [[ -e $logs/$name.passed ]] || { echo "not run: $name failed" && return 1; }
    "$@"
}

# with_jobs N COMMAND...: runs COMMAND with N parallel jobs for its builds, its tests and its
# scripts.
with_jobs() {
    local n=$1
    shift
    CMAKE_BUILD_PARALLEL_LEVEL=$n CTEST_PARALLEL_LEVEL=$n JOBS=$n "$@"
}

# beside COMMAND...: runs COMMAND with the side parts' jobs, at a lower priority.
beside() { with_jobs "$side_jobs" nice -n 10 "$@"; }

if [[ ${1:-} == --quick ]]; then
    scripts/setup.sh quick
    part quick with_jobs "$jobs" cmake --workflow --preset quick
    wait_for_parts
    exit 0
fi

scripts/setup.sh full

# The game for Windows: Qt for Windows made from Debian's sources once per machine (kept
# outside the checkout), with every job at a lower priority, so that it uses what the dev
# tree leaves idle. Then the Windows tree's workflow: the program, the zip and the installer,
# and the tests under Wine, the downloads' tests among them, which play the Linux program and
# read the screen with the dev tree's picture reader: the workflow waits for that tree's
# build.
windows() {
    with_jobs "$jobs" nice -n 10 scripts/build-qt-windows.sh
    after dev-build beside cmake --workflow --preset mingw
}

# The game in the browser: Qt for the browser made from Debian's sources with emscripten once
# per machine (kept outside the checkout), with every job at a lower priority. Then the
# browser tree's workflow: the page and its zip, and the page's tests in Chromium and Firefox,
# which, like the downloads' tests, play the Linux program for its reply and read the screen
# with the dev tree's picture reader: the workflow waits for that tree's build.
web() {
    with_jobs "$jobs" nice -n 10 scripts/build-qt-wasm.sh
    after dev-build beside cmake --workflow --preset wasm
}

# The parts. The dev tree's tests wait for its build; the end-to-end tests wait on their X
# servers and compositors most of the time: they run in a ctest of their own beside the
# others, with as many jobs again.
part dev-build with_jobs "$jobs" cmake --workflow --preset dev-build
part dev-tests after dev-build with_jobs "$jobs" ctest --preset dev-all
part e2e after dev-build with_jobs "$jobs" ctest --preset e2e
part sanitizers beside cmake --workflow --preset sanitizers
part windows windows
part web web
part packagers beside scripts/check-build.sh
wait_for_parts

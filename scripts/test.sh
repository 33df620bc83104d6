#!/usr/bin/env bash
# Builds everything with warnings as errors, checks formatting and clang-tidy, and runs every
# test, with every part required: a missing dependency fails the configure. The trees are
# those of CMakePresets.json. JOBS (default: every core) sets the parallel jobs.
#   scripts/test.sh [--quick]    --quick: the dev tree's build, the style check and the
#                                engine, search and application tests only, with the set-up's
#                                quick tier (the game, its suites and benchmarks required)
#
# What does not wait for another part runs beside it, each part with its output in a log that
# is shown when it ends: the whole command fails when any part fails. The dev tree's build
# and tests are the longest chain and keep the full JOBS; the sanitizer tree, the MinGW tree
# with the packagers' builds after it, and the browser's tree are built and tested beside them
# with half the jobs each, their builds at a lower priority, taking the cores that the dev tree
# leaves idle.
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-} in
    "" | --quick) ;;
    *) echo "usage: scripts/test.sh [--quick]" >&2 && exit 2 ;;
esac
jobs=${JOBS:-$(nproc)}
side_jobs=$(((jobs + 1) / 2))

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

# Waits for every part, showing each one's log as it ends; fails if any part failed.
wait_for_parts() {
    local pid name status
    while ((${#part_of[@]} > 0)); do
        status=0
        wait -n -p pid "${!part_of[@]}" || status=$?
        name=${part_of[$pid]}
        unset "part_of[$pid]"
        echo "==== $name: $( ((status == 0)) && echo passed || echo "FAILED ($status)") in" \
            "$((SECONDS - started[$name])) s ===="
        cat "$logs/$name.log"
        ((status == 0)) || failed+=("$name")
    done
    if ((${#failed[@]} > 0)); then
        echo "FAILED: ${failed[*]}" >&2
        exit 1
    fi
}

# build_dev PRESET STYLE_JOBS: configures the dev tree with PRESET and builds it, the game
# first, then the style check beside the rest of the build (the check needs the game's
# compile commands and generated form headers).
build_dev() {
    cmake --preset "$1" &&
        cmake --build --preset dev -j "$jobs" --target quindle &&
        part style env JOBS="$2" scripts/check-style.sh build &&
        cmake --build --preset dev -j "$jobs"
}

if [[ ${1:-} == --quick ]]; then
    scripts/setup.sh quick
    build_dev dev "$jobs"
    part quick ctest --preset quick -j "$jobs"
    wait_for_parts
    exit 0
fi

scripts/setup.sh full

# The engine, search, application and robustness tests again under ASan, UBSan and LSan
# (clang); any report fails its test. Then a short run of each fuzz target from its
# committed corpus, the targets side by side.
sanitizers() {
    cmake --preset sanitizers
    nice -n 10 cmake --build --preset sanitizers -j "$side_jobs"
    ctest --preset sanitizers -j "$side_jobs"
    scripts/fuzz.sh build-san 20
}

# The game for Windows: Qt for Windows made from Debian's sources once per machine (kept
# outside the checkout), the program, the engine and application tests run under Wine, the
# resource test, and the zip and the installer, each tried in a fresh Wine prefix. Then the
# game built as packagers build it (scripts/check-build.sh). Qt's build takes every job at a
# lower priority, so that it uses what the dev tree leaves idle. The downloads' tests play the
# Linux program and read the screen with the dev tree's picture reader: the tests wait for
# that tree's build.
mingw() {
    JOBS=$jobs nice -n 10 scripts/build-qt-windows.sh
    cmake --preset mingw
    nice -n 10 cmake --build --preset mingw -j "$side_jobs"
    nice -n 10 cmake --build --preset mingw --target package
    wait_for_dev_build
    ctest --preset mingw -j "$side_jobs"
    JOBS=$side_jobs nice -n 10 scripts/check-build.sh
}

# The game in the browser: Qt for the browser made from Debian's sources with emscripten once
# per machine (kept outside the checkout), the page and its zip, and the page's tests in
# Chromium and Firefox. Like the downloads' tests, they play the Linux program for its reply
# and read the screen with the dev tree's picture reader: they wait for that tree's build.
web() {
    JOBS=$jobs nice -n 10 scripts/build-qt-wasm.sh
    cmake --preset wasm
    nice -n 10 cmake --build --preset wasm -j "$side_jobs"
    nice -n 10 cmake --build --preset wasm --target package
    wait_for_dev_build
    ctest --preset wasm -j "$side_jobs"
}

# The dev tree: every test, with the Debian package for the package test (lintian, the
# unpacked files, the packaged program). The end-to-end tests wait on their X servers and
# compositors most of the time: they run in a ctest of their own beside the others, with as
# many jobs again.
dev_tests() {
    cmake --build build --target package
    ctest --preset dev -j "$jobs" --label-exclude '^e2e$'
}
e2e_tests() {
    ctest --test-dir build/tests/e2e --output-on-failure -j "$jobs" --label-regex '^e2e$'
}

# wait_for_dev_build: in a part, until the main shell has built the dev tree; fails if that
# build failed.
wait_for_dev_build() {
    until [[ -e $logs/dev-built || -e $logs/dev-failed ]]; do sleep 2; done
    [[ -e $logs/dev-built ]]
}

part sanitizers sanitizers
part mingw mingw
part web web
if build_dev dev-all "$side_jobs"; then
    touch "$logs/dev-built"
    part dev dev_tests
    part e2e e2e_tests
else
    touch "$logs/dev-failed"
    failed+=("the dev tree's build")
fi
wait_for_parts

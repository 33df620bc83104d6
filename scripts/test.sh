#!/usr/bin/env bash
# Builds everything with warnings as errors, checks formatting and clang-tidy, and runs every
# test. Every part is required: a missing dependency fails the configure. The trees are those
# of CMakePresets.json. JOBS (default: every core) sets the parallel jobs.
#   scripts/test.sh [--quick]    --quick: the build, the style check and the engine, search
#                                and application tests only
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-} in
    "" | --quick) ;;
    *) echo "usage: scripts/test.sh [--quick]" >&2 && exit 2 ;;
esac
scripts/setup.sh
jobs=${JOBS:-$(nproc)}

cmake --preset dev
cmake --build --preset dev -j "$jobs"
scripts/check-style.sh build
if [[ ${1:-} == --quick ]]; then
    ctest --preset quick -j "$jobs"
    exit 0
fi
# The Debian package, for the package test (lintian, the unpacked files, the packaged program).
cmake --build build --target package
ctest --preset dev -j "$jobs"
scripts/check-build.sh

# The game for Windows: Qt for Windows made from Debian's sources once per machine (kept
# outside the checkout), the program, the engine and application tests run under Wine, the
# resource test, and the zip and the installer, each tried in a fresh Wine prefix. The
# downloads' tests read the screen with the picture reader of the build above.
JOBS=$jobs scripts/build-qt-windows.sh
cmake --preset mingw
cmake --build --preset mingw -j "$jobs"
cmake --build --preset mingw --target package
ctest --preset mingw -j "$jobs"

# The engine, search and application tests again under ASan, UBSan and LSan (clang); any report
# fails its test. Then a short run of each fuzz target from its committed corpus.
cmake --preset sanitizers
cmake --build --preset sanitizers -j "$jobs"
ctest --preset sanitizers -j "$jobs"
scripts/fuzz.sh build-san 20

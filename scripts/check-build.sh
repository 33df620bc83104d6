#!/usr/bin/env bash
# Checks what the build files promise beyond the test command's own build: a packager's
# configure on a machine without GoogleTest and Google Benchmark builds the game and names
# the parts it leaves out, the packager's preset (tests and benchmarks off) builds it, and a
# multi-configuration generator builds it as well. Uses the folders build-pkg and build-multi.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}

log=$(cmake -S . -B build-pkg --fresh -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
for part in "the engine and search tests: GoogleTest not found" \
    "the benchmarks: Google Benchmark not found"; do
    if ! grep -qF "$part" <<<"$log"; then
        echo "$log"
        echo "FAIL: the configure without the test libraries does not say: $part" >&2
        exit 1
    fi
done
cmake --build build-pkg -j "$jobs" --target quindle
echo "without GoogleTest and Google Benchmark: the game builds, the skipped parts are named"

CMAKE_BUILD_PARALLEL_LEVEL=$jobs cmake --workflow --preset packager --fresh >/dev/null
echo "the packager preset: the game builds"

cmake -S . -B build-multi -G "Ninja Multi-Config" >/dev/null
cmake --build build-multi -j "$jobs" --config Release --target quindle
echo "Ninja Multi-Config: the game builds"

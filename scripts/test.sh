#!/usr/bin/env bash
# Builds everything with warnings as errors, checks formatting and clang-tidy, and runs every
# test. Every part is required: a missing dependency fails the configure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUINDLE_WERROR=ON \
    -DQUINDLE_REQUIRE_ALL=ON
cmake --build build -j "$jobs"
scripts/check-style.sh build
# The Debian package, for the package test (lintian, the unpacked files, the packaged program).
cmake --build build --target package
ctest --test-dir build --output-on-failure -j "$jobs"
scripts/check-build.sh

# The engine and its tests built for Windows with MinGW-w64 and run under Wine, and the
# program's resource script compiled into a test that reads the icon and the version back.
cmake -S . -B build-mingw -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DQUINDLE_WERROR=ON -DQUINDLE_BUILD_BENCH=OFF
cmake --build build-mingw -j "$jobs"
ctest --test-dir build-mingw --output-on-failure -j "$jobs"

# The engine, search and application tests again under ASan, UBSan and LSan (clang); any report
# fails its test. Then a short run of each fuzz target from its committed corpus.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
CC=clang CXX=clang++ cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUINDLE_WERROR=ON -DQUINDLE_REQUIRE_ALL=ON -DQUINDLE_SANITIZE=ON -DQUINDLE_FUZZ=ON \
    -DQUINDLE_BUILD_BENCH=OFF
cmake --build build-san -j "$jobs"
ctest --test-dir build-san --output-on-failure -j "$jobs" -L '^(engine|search|app|robust|fuzz)$'
scripts/fuzz.sh build-san 20

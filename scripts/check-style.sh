#!/usr/bin/env bash
# Checks the C++ sources against the project's .clang-format (every file) and .clang-tidy
# (the .cpp files of src/ and app/, and our headers they include). A difference or a
# finding fails. BUILD must be configured and built: clang-tidy reads its
# compile_commands.json and the form headers generated there.
#   scripts/check-style.sh [BUILD]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

# The tracked files matching the patterns; every file below . outside a git checkout.
sources() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -- "$@"
    else
        local pattern args=()
        for pattern in "$@"; do args+=(-o -path "./$pattern"); done
        find . -path './build*' -prune -o \( -false "${args[@]}" \) -print | sed 's|^\./||'
    fi
}

mapfile -t formatted < <(sources '*.cpp' '*.h')
if ! clang-format-14 --dry-run --Werror "${formatted[@]}"; then
    echo "FAIL: formatting differs from .clang-format; fix with: clang-format-14 -i FILE..." >&2
    exit 1
fi
echo "clang-format: ${#formatted[@]} files as .clang-format has them"

[[ -f $build/compile_commands.json ]] || { echo "no $build/compile_commands.json" >&2; exit 1; }
mapfile -t tidied < <(sources 'src/*.cpp' 'app/*.cpp')
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# The sources that only the browser's build compiles (app/browserpage.cpp) are checked with
# the compile commands of build-wasm/ when it is there, with emscripten's system headers
# (clang-tidy does not know em++'s own), and left out otherwise.
native=() browser=()
for file in "${tidied[@]}"; do
    if grep -q "\"file\": \"[^\"]*/$file\"" "$build/compile_commands.json"; then
        native+=("$file")
    elif [[ -f build-wasm/compile_commands.json ]] &&
        grep -q "\"file\": \"[^\"]*/$file\"" build-wasm/compile_commands.json; then
        browser+=("$file")
    else
        echo "clang-tidy: $file is compiled by neither $build nor build-wasm: left out"
    fi
done
tidied=("${native[@]}" "${browser[@]}")
# One clang-tidy a file, in parallel; each writes its own log so that reports do not mix.
printf '%s\n' "${native[@]}" | xargs -P "${JOBS:-$(nproc)}" -I{} sh -c \
    'clang-tidy-14 -p "$1" --quiet "$2" >"$3/$(echo "$2" | tr / _).log" 2>&1 || true' \
    _ "$build" {} "$logs"
if ((${#browser[@]} > 0)); then
    sysroot=/usr/share/emscripten/cache/sysroot/include
    builtins=$(ls -d /usr/lib/llvm-14/lib/clang/*/include | head -n 1)
    for file in "${browser[@]}"; do
        clang-tidy-14 -p build-wasm --quiet --extra-arg=--target=wasm32-unknown-emscripten \
            --extra-arg=-nostdinc --extra-arg=-isystem"$sysroot/c++/v1" \
            --extra-arg=-isystem"$builtins" --extra-arg=-isystem"$sysroot" \
            --extra-arg=-D__EMSCRIPTEN__ "$file" >"$logs/$(echo "$file" | tr / _).log" 2>&1 || true
    done
fi
if grep -q -E '(warning|error):' "$logs"/*.log; then
    cat "$logs"/*.log | grep -v -E '^[0-9]+ warnings? (generated|treated as errors)'
    echo "FAIL: clang-tidy findings (.clang-tidy)" >&2
    exit 1
fi
echo "clang-tidy: ${#tidied[@]} files, no finding"

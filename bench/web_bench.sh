#!/usr/bin/env bash
# Measures the game in the browser beside the native build and prints: the wasm's size, raw,
# with gzip -9 and with brotli -q 11; the time from the navigation to the first board picture
# in headless Chromium, each load in a browser of its own (an empty cache), the page served
# on 127.0.0.1; and Hard's longest choice on the benchmarks' fixed positions
# (quindle_longest_choice) in headless Chromium and natively. Not a test: nothing is judged.
#   bench/web_bench.sh [WASM_BUILD] [LINUX_BUILD] [LOADS] [REPEATS]
#     (default: build-wasm build 5 20): LOADS loads of the page, each choice timed REPEATS
#     times and the fastest kept, in the browser and natively alike
set -euo pipefail
cd "$(dirname "$0")/.."
wasm_build=$(realpath "${1:-build-wasm}") linux_build=$(realpath "${2:-build}") loads=${3:-5}
repeats=${4:-20}
work=$(mktemp -d)
server=
trap '[[ -n $server ]] && kill "$server"; rm -rf "$work"' EXIT

wasm=$wasm_build/web/quindle.wasm
[[ -f $wasm ]] || { echo "no $wasm: cmake --build --preset wasm" >&2; exit 1; }
echo "quindle.wasm: $(stat -c %s "$wasm") bytes; gzip -9: $(gzip -9c "$wasm" | wc -c);" \
    "brotli -q 11: $(brotli -c -q 11 "$wasm" | wc -c)"

# The page beside a page of its own for the choices' program.
cp -rs "$wasm_build/web/." "$work/"
ln -s "$wasm_build/bench/quindle_longest_choice.js" "$wasm_build/bench/quindle_longest_choice.wasm" \
    "$work/"
cat >"$work/choices.html" <<HTML
<!doctype html><title>choices</title><link rel="icon" href="quindle.png">
<script>var Module = { arguments: ["$repeats"] };</script>
<script src="quindle_longest_choice.js"></script>
HTML
python3 tests/web/serve.py "$work" >"$work/port" 2>/dev/null &
server=$!
until [[ -s $work/port ]]; do sleep 0.05; done
base=http://127.0.0.1:$(head -n 1 "$work/port")
(cd tests/web && node drive.mjs chromium measure "$base/" "$linux_build/tests/e2e/e2e_read_board" \
    ../app/pictures "$work" "$loads $base/choices.html") |
    sed -n -e 's/^console: /browser: /p' -e '/^first picture/p' -e '/^FAIL/p'
"$linux_build/bench/quindle_longest_choice" "$repeats" | sed 's/^/native:  /'

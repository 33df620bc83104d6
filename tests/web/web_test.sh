#!/usr/bin/env bash
# Tests the game's page in a real browser, Debian's chromium or firefox-esr, as a person meets
# it: the page served on 127.0.0.1 by a server started here and stopped by its process id,
# the browser driven through its own remote protocol by drive.mjs (puppeteer-core, which
# downloads no browser), the board read from screenshots by the Linux build's picture reader.
# Firefox draws the game through Mesa in a virtual X server (headless it has no WebGL here);
# Chromium runs headless with SwiftShader. One scenario per run (drive.mjs tells each):
#   play     the start picture bit for bit, the window centred, a move by keys, F2, the hand
#            cursor, and a move by mouse with the reply that the Linux program gives (played
#            first in the same X server)
#   dialogs  About opens and closes and the game goes on (a nested event loop that returns),
#            Preferences by keyboard sets a level that the next game uses
#   game     two games between the computer players: Yes, then No ends the program and the
#            page says so; its button starts the game again, F10 ends it
#   ratio2   the board drawn at the screen's resolution at a device pixel ratio of 2
#   german   the browser's language German: the game's texts and access keys in German
#   errors   no WebAssembly, no WebGL 2, no quindle.wasm, one cut short, the page as a file
#   zip      the download unpacked: its files, the compressed copies the same wasm, and then
#            play on the page it holds
#
#   web_test.sh BROWSER SCENARIO WEB LINUX_QUINDLE READ_BOARD PICTURES OUTDIR
#
# WEB: the page's folder (build-wasm/web), for zip the download (cmake --build --preset wasm
# --target package); LINUX_QUINDLE, READ_BOARD: the program and the
# screenshot reader of a Linux build; PICTURES: tests/app/pictures; OUTDIR: the scratch folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/desktop.sh source-path=SCRIPTDIR/../..
source "$here/../e2e/desktop.sh"
expect_args 7 "BROWSER SCENARIO WEB LINUX_QUINDLE READ_BOARD PICTURES OUTDIR" "$@"
readonly browser=$1
scenario=$2
# Absolute: the driver runs in this folder.
web=$(realpath -m "$3") linux_quindle=$(realpath -m "$4") reader=$(realpath -m "$5")
pictures=$(realpath -m "$6") out=$(realpath -m "$7")
readonly linux_quindle reader pictures out
readonly ratio=1 kScreen=1280x1024x24

prepare node python3 "/usr/bin/$browser" Xvfb xdotool xwininfo import convert compare unzip \
    brotli

if [[ $scenario == zip ]]; then
    step "unpacked $(basename "$web")"
    [[ -f $web ]] || fail "no zip at $web: build it with cmake --build --preset wasm --target package"
    unzip -q "$web" -d "$out/unpacked"
    web=$out/unpacked/$(basename "$web" .zip)
    [[ -d $web ]] || fail "the zip holds no folder $(basename "$web")"
    (cd "$web" && find . -type f | sort) | tee "$out/files.txt"
    for file in index.html page.js qtloader.js quindle.js quindle.wasm quindle.wasm.gz \
        quindle.wasm.br quindle.png LICENSE.txt licenses/Qt.txt licenses/emscripten.txt; do
        [[ -f $web/$file ]] || fail "the zip has no $file"
    done
    gzip -dc "$web/quindle.wasm.gz" | cmp -s - "$web/quindle.wasm" ||
        fail "quindle.wasm.gz does not hold quindle.wasm"
    brotli -dc "$web/quindle.wasm.br" | cmp -s - "$web/quindle.wasm" ||
        fail "quindle.wasm.br does not hold quindle.wasm"
    scenario=play
fi
readonly web scenario

[[ -f $web/index.html && -f $web/quindle.wasm ]] ||
    fail "no page at $web: build it with cmake --build --preset wasm"
[[ -x $linux_quindle && -x $reader ]] ||
    fail "no Linux build at $(dirname "$linux_quindle"): build it with cmake --build --preset dev"
[[ -d $here/node_modules/puppeteer-core ]] ||
    fail "no puppeteer-core in $here/node_modules: scripts/setup.sh installs it"
# Serves folder $1 (with the further arguments of serve.py) on a free port of 127.0.0.1;
# sets $port.
serve() {
    local log=$out/server-$((${#pids[@]})).log
    python3 "$here/serve.py" "$@" >"$log.port" 2>"$log" </dev/null &
    pids+=($!)
    start_clock
    while in_time && [[ ! -s $log.port ]]; do sleep 0.05; done
    [[ -s $log.port ]] || fail "the web server gave no port within ${kWait} s: $(cat "$log")"
    port=$(head -n 1 "$log.port")
}

start_x "$kScreen"

argument=
case $scenario in
    play)
        step "the Linux program: its reply to 10 -> 14"
        start_quindle linux "$linux_quindle"
        wait_board_is "$kStart" "after start-up"
        play_10_14 linux
        argument=$cells
        xdotool key F10
        expect_exit "F10"
        ;;
    errors)
        # The page without its wasm, and a server that cuts the wasm short.
        mkdir -p "$out/no-wasm"
        for file in "$web"/*; do
            [[ $(basename "$file") == quindle.wasm ]] || ln -s "$file" "$out/no-wasm/"
        done
        serve "$out/no-wasm"
        argument="http://127.0.0.1:$port/"
        serve "$web" --cut quindle.wasm
        argument+=" http://127.0.0.1:$port/ file://$(cd "$web" && pwd)/index.html"
        ;;
esac

serve "$web"
echo "the page: http://127.0.0.1:$port/"
status=0
(cd "$here" && node drive.mjs "$browser" "$scenario" "http://127.0.0.1:$port/" "$reader" \
    "$pictures" "$out" "$argument") || status=$?
((status == 0)) || fail "$browser, $scenario: see above"

#!/usr/bin/env bash
# Makes Qt for the browser (WebAssembly) from Debian's own qt6-base source package (the version
# of the installed qt6-base-dev) with Debian's emscripten, unless it is already made, and
# applies the project's patches to it (scripts/qt-wasm-*.patch). It is kept once per machine,
# outside every checkout, in a folder named by the Qt version and a hash of this recipe and the
# patches: a changed recipe makes a new one. The folder's emsdk/ is the Emscripten SDK that
# Qt's CMake files look for (EMSDK): links to Debian's emscripten, and its compilers with
# Node's modules found (NODE_PATH).
#   scripts/build-qt-wasm.sh            make it if missing, then print its folder
#   scripts/build-qt-wasm.sh --prefix   print the folder only, made or not
# QUINDLE_QT_CACHE (default: ${XDG_CACHE_HOME:-$HOME/.cache}/quindle) sets where it is kept,
# JOBS (default: every core) the parallel jobs of the build, QUINDLE_DEBIAN_MIRROR and
# QUINDLE_DEBIAN_SECURITY the archives the sources come from (default: Debian's own).
set -euo pipefail

case ${1:-} in
    "" | --prefix) ;;
    *) echo "usage: scripts/build-qt-wasm.sh [--prefix]" >&2 && exit 2 ;;
esac

scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
script_argument=${1:-}
# shellcheck source=scripts/qt-from-debian.sh
source "$scripts/qt-from-debian.sh"
patches=("$scripts"/qt-wasm-*.patch)
# The recipe: this script and what it shares with the other Qt builds without their comments
# and blank lines, and the patches' changes without their descriptions, which change nothing
# made.
qt_prefix wasm < <({
    cat "${BASH_SOURCE[0]}" "$scripts/qt-from-debian.sh" | grep -Ev '^[[:space:]]*(#|$)'
    for patch in "${patches[@]}"; do sed -n '/^--- /,$p' "$patch"; done
})
qt_lock_or_done
trap 'echo "Qt for the browser not made; its logs: $work" >&2; tail -n 20 "$work"/*.log >&2' ERR
qt_fetch_sources
for patch in "${patches[@]}"; do
    patch -d "$work/src" -p1 --quiet <"$patch"
done

# The Emscripten SDK as Qt's CMake files expect it: $EMSDK/.emscripten names the emscripten
# tree below $EMSDK, which holds the compilers and emscripten's CMake files. The compilers are
# Debian's, run by Debian's Python, which they are made for, whatever python3 comes first on
# the PATH (a version manager's shim there costs each call as much again), and told where
# Debian's Node modules (acorn) are: this machine's node may not look there of itself.
# Debian's emscripten keeps its prebuilt system libraries in a frozen cache of its own, so
# EM_CACHE stays unset.
emsdk=$prefix/emsdk
emroot=$emsdk/upstream/emscripten
mkdir -p "$emroot"
sed "s|^EMSCRIPTEN_ROOT = .*|EMSCRIPTEN_ROOT = '/upstream/emscripten'|" \
    /usr/share/emscripten/.emscripten >"$emsdk/.emscripten"
for file in /usr/share/emscripten/*; do
    ln -s "$file" "$emroot/"
done
for tool in emcc em++ emar emranlib; do
    {
        echo '#!/bin/sh'
        # shellcheck disable=SC2016 # the wrapper expands NODE_PATH when it runs
        echo 'export EMSDK_PYTHON=/usr/bin/python3 NODE_PATH=${NODE_PATH:-/usr/share/nodejs}'
        echo "exec /usr/bin/$tool \"\$@\""
    } >"$emroot/$tool"
    chmod +x "$emroot/$tool"
done
export EMSDK=$emsdk PATH=$emroot:$PATH
unset EM_CACHE

# Core, Gui and Widgets, static, with asyncify: a nested event loop (a dialog's exec) returns
# to the browser while it waits. Debian's own Qt gives the tools that run at build time (moc,
# rcc, uic). The bundled libraries stand in for the system's, which the browser lacks. Left
# out: the modules the game does not use and the Gui and Widgets parts it never uses
# (qt_unused_features); the MIME database stays, as the browser's drag and drop needs it.
unused=(sql network printsupport concurrent xml testlib jpeg gif "${qt_unused_features[@]}")
unused=("${unused[@]/#/-DFEATURE_}")
mkdir -p "$work/build"
(cd "$work/build" && "$work/src/configure" -prefix "$prefix" -qt-host-path /usr \
    -platform wasm-emscripten -static -release -device-option QT_EMSCRIPTEN_ASYNCIFY=1 \
    -nomake examples -nomake tests \
    -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre -no-zstd -no-icu -no-dbus \
    -- -Wno-dev -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${unused[@]/%/=OFF}") >"$work/configure.log" 2>&1
configured=$SECONDS
cmake --build "$work/build" -j "${JOBS:-$(nproc)}" >"$work/build.log" 2>&1
cmake --install "$work/build" >/dev/null
echo "Qt $qt_version for the browser: sources $((fetched - started)) s," \
    "configure $((configured - fetched)) s," \
    "build $((SECONDS - configured)) s with ${JOBS:-$(nproc)} jobs" | tee "$prefix/build-time.txt" >&2
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"

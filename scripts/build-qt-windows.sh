#!/usr/bin/env bash
# Makes Qt for 64-bit Windows from Debian's own qt6-base source package (the version of the
# installed qt6-base-dev), cross-compiled with MinGW-w64, unless it is already made. It is kept
# once per machine, outside every checkout, in a folder named by the Qt version and a hash of
# this recipe: a changed recipe makes a new one.
#   scripts/build-qt-windows.sh            make it if missing, then print its folder
#   scripts/build-qt-windows.sh --prefix   print the folder only, made or not
# QUINDLE_QT_CACHE (default: ${XDG_CACHE_HOME:-$HOME/.cache}/quindle) sets where it is kept,
# JOBS (default: every core) the parallel jobs of the build, QUINDLE_DEBIAN_MIRROR and
# QUINDLE_DEBIAN_SECURITY the archives the sources come from (default: Debian's own).
set -euo pipefail

case ${1:-} in
    "" | --prefix) ;;
    *) echo "usage: scripts/build-qt-windows.sh [--prefix]" >&2 && exit 2 ;;
esac

scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
script_argument=${1:-}
# shellcheck source=scripts/qt-from-debian.sh
source "$scripts/qt-from-debian.sh"
# The recipe: this script, what it shares with the other Qt builds and the MinGW compilers'
# description it builds with (the game's toolchain file includes it), without their comments
# and blank lines, which change nothing made.
toolchain=$scripts/../cmake/mingw-w64-compilers.cmake
qt_prefix mingw < <(cat "${BASH_SOURCE[0]}" "$scripts/qt-from-debian.sh" "$toolchain" |
    grep -Ev '^[[:space:]]*(#|$)')
qt_lock_or_done
trap 'echo "Qt for Windows not made; its logs: $work" >&2; tail -n 20 "$work"/*.log >&2' ERR
qt_fetch_sources

# Core, Gui, Widgets and Test with the Windows and offscreen platforms, and the native style:
# what the downloads ship and the tests load. Debian's own Qt gives the tools that run at build
# time (moc, rcc, uic). The bundled libraries stand in for the system's, which Windows lacks.
# Left out: OpenGL (the Qt OpenGL modules; the game paints with the raster engine), the
# Direct2D platform plugin (a second copy of the Windows one; direct2d1_1 names it, while
# direct2d stays, as Gui's DirectWrite font support is built only with it), the MIME database
# and the Gui and Widgets parts the game never uses (qt_unused_features). The tablet support
# needs wintab.h, which Debian's repack of the sources drops. The minimal platform plugin (four
# files) is built whatever the options say.
unused=(opengl direct2d1_1 mimetype tabletevent dbus icu sql network printsupport concurrent xml
    jpeg gif "${qt_unused_features[@]}")
unused=("${unused[@]/#/-DFEATURE_}")
cmake -S "$work/src" -B "$work/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DINPUT_opengl=no "${unused[@]/%/=OFF}" \
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
    >"$work/configure.log"
configured=$SECONDS
cmake --build "$work/build" -j "${JOBS:-$(nproc)}" >"$work/build.log"
cmake --install "$work/build" >/dev/null
echo "Qt $qt_version for Windows: sources $((fetched - started)) s," \
    "configure $((configured - fetched)) s," \
    "build $((SECONDS - configured)) s with ${JOBS:-$(nproc)} jobs" | tee "$prefix/build-time.txt" >&2
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"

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

debian_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
qt_version=${debian_version%%+*}
# The recipe: this script without its comments and blank lines, which change nothing made.
recipe=$(grep -Ev '^[[:space:]]*(#|$)' "${BASH_SOURCE[0]}" | sha256sum | cut -c1-12)
cache=${QUINDLE_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quindle}
prefix=$cache/qt-$qt_version-mingw-$recipe
if [[ ${1:-} == --prefix ]]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache"
# One build at a time per folder: a second caller waits for the first and then reuses it.
exec 9>"$prefix.lock"
flock 9
if [[ -e $prefix/.complete ]]; then
    echo "$prefix"
    exit 0
fi

work=$prefix.work
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts"
started=$SECONDS
trap 'echo "Qt for Windows not made; its logs: $work" >&2; tail -n 20 "$work"/*.log >&2' ERR

# Debian's source package, through apt with a sources list and state of its own: the system's
# lists stay as they are.
cat >"$work/apt/sources.list" <<EOF
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] ${QUINDLE_DEBIAN_MIRROR:-http://deb.debian.org/debian} bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] ${QUINDLE_DEBIAN_SECURITY:-http://deb.debian.org/debian-security} bookworm-security main
EOF
apt_options=(-o "Dir::Etc::sourcelist=$work/apt/sources.list"
    -o "Dir::Etc::sourceparts=$work/apt/parts" -o "Dir::State::Lists=$work/apt/lists"
    -o "Dir::Cache=$work/apt/cache" -o APT::Sandbox::User=root)
apt-get -qq "${apt_options[@]}" update
(cd "$work" && apt-get -qq "${apt_options[@]}" source --download-only "qt6-base=$debian_version")
# No signature check here: apt has checked every file against the archive's signed index
# (the .dsc's own signature would need the keyring of Debian's developers).
dpkg-source --no-check -x "$work"/qt6-base_*.dsc "$work/src" >/dev/null
fetched=$SECONDS

cat >"$work/toolchain.cmake" <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

# Core, Gui, Widgets and Test with the Windows and offscreen platforms: Debian's own Qt gives
# the tools that run at build time (moc, rcc, uic). The bundled libraries stand in for the
# system's, which Windows lacks. Windows' platform plugin needs OpenGL; the tablet support
# needs wintab.h, which Debian's repack of the sources drops.
cmake -S "$work/src" -B "$work/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DINPUT_opengl=desktop \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_dbus=OFF -DFEATURE_icu=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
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

#!/usr/bin/env bash
# Installs the Debian packages of one tier of the project's work; each tier takes the ones
# before it. Quick and silent when everything is already there. As root, or as a user with
# sudo.
#   scripts/setup.sh [run|quick|full]    (default: full)
#     run    building and running the game (scripts/run.sh)
#     quick  the test command's quick tier: the test suites, the benchmarks, the style check
#     full   the whole test command: sanitizers, fuzzing, the desktops and compositors of the
#            end-to-end tests, Windows under Wine, the baseline CPU, the package's tools
set -euo pipefail

# The translations are part of the game's build: lrelease, lupdate and their CMake package.
run=(cmake ninja-build g++ qt6-base-dev qt6-wayland fonts-dejavu-core qt6-tools-dev qt6-l10n-tools)
quick=(
    libgtest-dev libgmock-dev libbenchmark-dev
    # Qt's own translations, which the translation test loads beside the game's.
    qt6-translations-l10n
    clang-format-14 clang-tidy-14 git
)
full=(
    build-essential
    clang libclang-rt-14-dev
    xvfb xdotool x11-utils imagemagick
    openbox pkgconf libx11-dev libxfixes-dev
    weston mutter kwin-wayland dbus-daemon libgtk-3-bin libglib2.0-bin
    g++-mingw-w64-x86-64 wine64 googletest nsis zip unzip xz-utils
    librsvg2-bin dpkg-dev file lintian man-db desktop-file-utils appstream qemu-user
    devscripts diffoscope-minimal
    # The translations' tests: the locales' sources, for localedef.
    locales
    # The screen reader tests (tests/a11y): the accessibility bus, pyatspi, Orca, its speech server.
    at-spi2-core python3-pyatspi gir1.2-atspi-2.0 orca speech-dispatcher
    # The load beside the starts of scripts/start-hunt.sh.
    stress-ng
)

case ${1:-full} in
    run) packages=("${run[@]}") ;;
    quick) packages=("${run[@]}" "${quick[@]}") ;;
    full) packages=("${run[@]}" "${quick[@]}" "${full[@]}") ;;
    *) echo "usage: scripts/setup.sh [run|quick|full]" >&2 && exit 2 ;;
esac

missing=()
for pkg in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$pkg")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "setup.sh: not root and no sudo; as root, install: ${missing[*]}" >&2
        exit 1
    fi
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "${missing[@]}"

#!/usr/bin/env bash
# Installs the Debian packages the project builds, runs and tests with. Quick and
# silent when everything is already there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev
    clang libclang-rt-14-dev clang-format-14 clang-tidy-14
    xvfb xdotool x11-utils imagemagick fonts-dejavu-core
    openbox pkgconf libx11-dev libxfixes-dev
    weston qt6-wayland mutter kwin-wayland dbus-daemon libgtk-3-bin libglib2.0-bin
    g++-mingw-w64-x86-64 wine64 googletest nsis unzip xz-utils
    librsvg2-bin dpkg-dev file lintian man-db desktop-file-utils appstream qemu-user
    git devscripts diffoscope-minimal
    # The translations. The game's build: lrelease, lupdate and their CMake package.
    qt6-tools-dev qt6-l10n-tools
    # The translations' tests: Qt's own translations, and the locales' sources for localedef.
    qt6-translations-l10n locales
    # The screen reader tests (tests/a11y): the accessibility bus, pyatspi, Orca, its speech server.
    at-spi2-core python3-pyatspi gir1.2-atspi-2.0 orca speech-dispatcher
)

missing=()
for pkg in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$pkg")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

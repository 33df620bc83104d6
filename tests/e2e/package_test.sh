#!/usr/bin/env bash
# Tests the Debian package as it ships: lintian on it (any error or warning fails), then its
# contents unpacked into a scratch folder: the control fields, the one version of the package,
# the changelog, the metainfo, the manual page and the title bar, the desktop entry and the
# metainfo validated there, the icons, the manual page and the stripped program, which is
# then started from the unpacked tree in Xvfb, on this CPU and on a baseline x86-64 CPU
# without POPCNT (qemu-x86_64 -cpu qemu64): the start position shows, and a person's move by
# mouse gets the computer's reply. A program that ends too soon is reported with its exit
# status and its output, and under qemu with qemu's log.
#
#   package_test.sh DEB READ_BOARD OUTDIR
#
# DEB: the package (cmake --build build --target package); READ_BOARD: the screenshot reader;
# OUTDIR: the scratch folder (emptied first).
set -euo pipefail
# shellcheck source=desktop.sh
source "$(dirname "$0")/desktop.sh"
expect_args 3 "DEB READ_BOARD OUTDIR" "$@"
readonly deb=$1 reader=$2 out=$3
readonly app_id=org.quindle.Quindle
readonly icon_sizes=(16 22 24 32 48 64 128 256)
readonly ratio=1

[[ -f $deb ]] || fail "no package at $deb: build it with cmake --build build --target package"
prepare lintian dpkg-deb dpkg-parsechangelog desktop-file-validate appstreamcli man file objdump \
    qemu-x86_64 Xvfb xdotool xwininfo import
readonly root=$out/root

step "lintian $(basename "$deb")"
status=0
lintian --fail-on error,warning --display-info --pedantic "$deb" >"$out/lintian.log" 2>&1 ||
    status=$?
grep -v '^running with root privileges' "$out/lintian.log" || true
((status == 0)) || fail "lintian reports an error or a warning (status $status)"
[[ -z $(dpkg-deb -c "$deb" | grep -e '/lintian/overrides/') ]] ||
    fail "the package overrides lintian tags"

step "control fields"
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(basename "$deb") == "$(field Package)_$(field Version)_$(field Architecture).deb" ]] ||
    fail "$(basename "$deb") is not named package_version_architecture.deb"
[[ $(field Section) == games ]] || fail "section $(field Section), not games"
[[ $(field Maintainer) == *'<'*@*'>' ]] || fail "maintainer \"$(field Maintainer)\" has no address"
[[ $(field Depends) == *libqt6widgets6* && $(field Depends) == *libc6* ]] ||
    fail "the dependencies do not come from the program's libraries: $(field Depends)"
[[ $(field Recommends) == *qt6-wayland* ]] ||
    fail "the package does not recommend Qt's Wayland plugin: $(field Recommends)"
[[ $(field Description | wc -l) -gt 2 ]] || fail "the description has no long part"

step "unpacked into $root"
dpkg-deb -x "$deb" "$root"
(cd "$root" && find . -type f | sort) >"$out/files.txt"
cat "$out/files.txt"

step "desktop entry and metainfo"
desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $app_id.desktop"
grep -qx 'Keywords=.*checkers;.*' "$desktop" ||
    fail "the desktop entry has no Keywords with checkers"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry's icon is not $app_id"
grep -qx 'Exec=/usr/games/quindle' "$desktop" ||
    fail "the desktop entry does not start /usr/games/quindle"
appstreamcli validate --no-net --explain "$metainfo" | tee "$out/appstream.log" ||
    fail "appstreamcli rejects the metainfo"
if grep -q '^[EW]:' "$out/appstream.log"; then
    fail "appstreamcli reports an error or a warning"
fi
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo launches no $app_id.desktop"

step "one version: the package's, the changelog's, the metainfo's and the title's"
version=$(field Version)
shown=${kTitle#Quindle v}
changelog_version=$(dpkg-parsechangelog -l "$root/usr/share/doc/quindle/changelog.gz" -SVersion)
[[ $changelog_version == "$version" ]] ||
    fail "the changelog's top entry is $changelog_version, the package $version"
release=$(grep -m 1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[[ $release == "$version" ]] ||
    fail "the metainfo's latest release is $release, the package $version"
# The program shows a pre-release without Debian's tilde: 0.2~b as 0.2b.
[[ ${version/\~/} == "$shown" ]] ||
    fail "the package's $version is not the $shown that the title shows"
echo "package $version, shown as $shown"

step "icons"
for size in "${icon_sizes[@]}"; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [[ -f $png ]] || fail "no $size-pixel icon"
    [[ $(file -b "$png") == "PNG image data, $size x $size,"* ]] ||
        fail "the $size-pixel icon is $(file -b "$png")"
done
[[ -f $root/usr/share/icons/hicolor/scalable/apps/$app_id.svg ]] || fail "no scalable icon"

step "manual page"
page=$root/usr/share/man/man6/quindle.6.gz
[[ -f $page ]] || fail "no manual page in section 6"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$out/quindle.6.txt" 2>"$out/man.log"
[[ ! -s $out/man.log ]] || fail "man warns: $(cat "$out/man.log")"
grep -q 'F10' "$out/quindle.6.txt" || fail "the manual page does not tell the menu's keys"
grep -q "^Quindle $shown " "$out/quindle.6.txt" ||
    fail "the manual page's footer does not name Quindle $shown"

step "the program"
program=$root/usr/games/quindle
[[ $(file -b "$program") == *ELF*', stripped' ]] ||
    fail "the program is not stripped: $(file -b "$program")"
# The search is built for CPUs with POPCNT too, and picks that copy where the CPU has it.
[[ $(objdump -d "$program" | grep -c $'\tpopcnt ') -gt 0 ]] ||
    fail "the program has no POPCNT copy of the search"

# Starts program $1 in the virtual X server, waits for the start position, plays 10 -> 14
# with the mouse, waits for the computer's reply and ends the program with F10. $2 names the
# run (its log: quindle-$2.log).
play_first_move() {
    start_quindle "$2" "$1"
    xdotool windowfocus --sync "$main"
    wait_board_is "$kStart" "after start-up"
    echo "the start position"
    play_10_14 "$2"
    xdotool key F10
    expect_exit "F10"
}

start_x 1280x1024x24

step "the unpacked program plays, on this CPU"
play_first_move "$program" native

step "the unpacked program plays, on a baseline x86-64 CPU (qemu64: no POPCNT, SSE4 or AVX)"
baseline=$out/quindle-qemu64
# qemu's own log: what it does not implement and the program's invalid requests of it. Its
# fatal messages go to the program's output, with the program's own.
more_logs+=("$out/qemu.log")
printf '#!/bin/sh\nexec qemu-x86_64 -cpu qemu64 -d unimp,guest_errors -D "%s" "%s" "$@"\n' \
    "$out/qemu.log" "$program" >"$baseline"
chmod +x "$baseline"
play_first_move "$baseline" qemu64

echo "PASS"

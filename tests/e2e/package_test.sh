#!/usr/bin/env bash
# Tests the Debian package as it ships: lintian on it (any error or warning fails), then its
# contents unpacked into a scratch folder: the control fields, the desktop entry and the
# metainfo validated there, the icons, the manual page and the stripped program, which is
# then started from the unpacked tree and played in Xvfb (e2e_test.sh --first-move) on this
# CPU and on a baseline x86-64 CPU without POPCNT (qemu-x86_64 -cpu qemu64).
#
#   package_test.sh DEB READ_BOARD OUTDIR
#
# DEB: the package (cmake --build build --target package); READ_BOARD: the screenshot reader;
# OUTDIR: the scratch folder (emptied first).
set -euo pipefail

if [[ $# -ne 3 ]]; then
    echo "usage: $0 DEB READ_BOARD OUTDIR" >&2
    exit 2
fi
readonly deb=$1 reader=$2 out=$3
readonly here=$(cd "$(dirname "$0")" && pwd)
readonly id=org.quindle.Quindle
readonly icon_sizes=(16 22 24 32 48 64 128 256)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
step() { echo "--- $*"; }

for tool in lintian dpkg-deb desktop-file-validate appstreamcli man file objdump qemu-x86_64; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
done
[[ -f $deb ]] || fail "no package at $deb: build it with cmake --build build --target package"

rm -rf "$out"
mkdir -p "$out"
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
[[ $(field Description | wc -l) -gt 2 ]] || fail "the description has no long part"

step "unpacked into $root"
dpkg-deb -x "$deb" "$root"
(cd "$root" && find . -type f | sort) >"$out/files.txt"
cat "$out/files.txt"

step "desktop entry and metainfo"
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
grep -qx 'Keywords=.*checkers;.*' "$desktop" ||
    fail "the desktop entry has no Keywords with checkers"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
grep -qx 'Exec=quindle' "$desktop" || fail "the desktop entry does not start quindle"
appstreamcli validate --no-net --explain "$metainfo" | tee "$out/appstream.log" ||
    fail "appstreamcli rejects the metainfo"
if grep -q '^[EW]:' "$out/appstream.log"; then
    fail "appstreamcli reports an error or a warning"
fi
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo launches no $id.desktop"

step "icons"
for size in "${icon_sizes[@]}"; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    [[ -f $png ]] || fail "no $size-pixel icon"
    [[ $(file -b "$png") == "PNG image data, $size x $size,"* ]] ||
        fail "the $size-pixel icon is $(file -b "$png")"
done
[[ -f $root/usr/share/icons/hicolor/scalable/apps/$id.svg ]] || fail "no scalable icon"

step "manual page"
page=$root/usr/share/man/man6/quindle.6.gz
[[ -f $page ]] || fail "no manual page in section 6"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$out/quindle.6.txt" 2>"$out/man.log"
[[ ! -s $out/man.log ]] || fail "man warns: $(cat "$out/man.log")"
grep -q 'F10' "$out/quindle.6.txt" || fail "the manual page does not tell the menu's keys"

step "the program"
program=$root/usr/games/quindle
[[ $(file -b "$program") == *ELF*', stripped' ]] ||
    fail "the program is not stripped: $(file -b "$program")"
# The search is built for CPUs with POPCNT too, and picks that copy where the CPU has it.
[[ $(objdump -d "$program" | grep -c $'\tpopcnt ') -gt 0 ]] ||
    fail "the program has no POPCNT copy of the search"

step "the unpacked program plays, on this CPU"
bash "$here/e2e_test.sh" "$program" "$reader" "$out/native" --first-move

step "the unpacked program plays, on a baseline x86-64 CPU (qemu64: no POPCNT, SSE4 or AVX)"
baseline=$out/quindle-qemu64
printf '#!/bin/sh\nexec qemu-x86_64 -cpu qemu64 "%s" "$@"\n' "$program" >"$baseline"
chmod +x "$baseline"
bash "$here/e2e_test.sh" "$baseline" "$reader" "$out/qemu64" --first-move

echo "PASS"

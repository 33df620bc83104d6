#!/usr/bin/env bash
# Builds the Debian package as a packager would, with the README's commands, three times: from
# three clones of the checkout's HEAD in folders of different names and depths, under umask
# 022, 077 and 002, in different time zones and locales, one after another, with no
# SOURCE_DATE_EPOCH. The three packages have to be the same bytes; diffoscope's report shows
# where they differ. Then, on the package built under umask 077: lintian (any error or warning
# fails), every file time the top changelog entry's, hardening-check on the packaged program
# (PIE, stack protector, fortified functions, read-only relocations, immediate binding), and
# _FORTIFY_SOURCE in every compile of that build. The builds get no CFLAGS, CXXFLAGS, CPPFLAGS or
# LDFLAGS from the environment, so that the hardening defaults apply.
#
#   reproducible_test.sh SOURCE OUTDIR [JOBS]
#
# SOURCE: the checkout (a git work tree); OUTDIR: the scratch folder (emptied first); JOBS:
# parallel compiles per build (4 unless given). Only committed files are built.
set -euo pipefail
# shellcheck source=builds.sh
source "$(dirname "$0")/builds.sh" "$@"
prepare git cmake ninja dpkg-deb dpkg-parsechangelog lintian hardening-check diffoscope
unset SOURCE_DATE_EPOCH
commit=$(git -C "$source" rev-parse HEAD)
readonly commit

# Clones the commit into folder $2 and builds the package there with umask $3, time zone $4
# and locale $5; the package is copied to $out/$1.deb, the log kept in $out/$1.log.
package() {
    local name=$1 folder=$2 mask=$3 zone=$4 locale=$5
    step "package $name: umask $mask, TZ=$zone, LANG=LC_ALL=$locale, in $folder"
    if ! (
        umask "$mask"
        export TZ=$zone LANG=$locale LC_ALL=$locale
        git clone --quiet --no-checkout "$source" "$folder"
        git -C "$folder" checkout --quiet --detach "$commit"
        cd "$folder"
        cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUINDLE_BUILD_TESTS=OFF \
            -DQUINDLE_BUILD_BENCH=OFF
        cmake --build build -j "$jobs" --target package
    ) >"$out/$name.log" 2>&1; then
        tail -n 40 "$out/$name.log"
        fail "the package $name did not build"
    fi
    local debs=("$folder"/build/quindle_*.deb)
    ((${#debs[@]} == 1)) || fail "the build $name made ${#debs[@]} packages: ${debs[*]}"
    cp "${debs[0]}" "$out/$name.deb"
    sha256sum "$out/$name.deb"
}

package umask022 "$out/one/quindle" 022 UTC C.UTF-8
package umask077 "$out/two/a-longer-folder/quindle-clone" 077 Pacific/Kiritimati POSIX
package umask002 "$out/three/q" 002 America/St_Johns C

step "the same bytes"
same=1
for other in umask077 umask002; do
    if ! cmp -s "$out/umask022.deb" "$out/$other.deb"; then
        same=0
        echo "umask022.deb and $other.deb differ; diffoscope:"
        diffoscope --text "$out/diffoscope-$other.txt" "$out/umask022.deb" "$out/$other.deb" ||
            true
        cat "$out/diffoscope-$other.txt"
    fi
done
((same)) || fail "the packages differ"
echo "all three: $(sha256sum <"$out/umask022.deb" | cut -d' ' -f1)"

readonly deb=$out/umask077.deb build=$out/two/a-longer-folder/quindle-clone/build
step "lintian on the package built under umask 077"
status=0
lintian --fail-on error,warning --display-info --pedantic "$deb" >"$out/lintian.log" 2>&1 ||
    status=$?
grep -v '^running with root privileges' "$out/lintian.log" || true
((status == 0)) || fail "lintian reports an error or a warning (status $status)"

step "file times: the top changelog entry's"
timestamp=$(dpkg-parsechangelog -STimestamp -l "$source/packaging/changelog")
expected=$(TZ=UTC date -d "@$timestamp" '+%Y-%m-%d %H:%M:%S')
echo "$timestamp, $expected UTC"
dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time >"$out/data.txt"
dpkg-deb --ctrl-tarfile "$deb" | TZ=UTC tar -tv --full-time >>"$out/data.txt"
others=$(grep -vF " $expected " "$out/data.txt" || true)
[[ -z $others ]] || fail "files with other times: $others"

step "hardening-check on the packaged program"
dpkg-deb -x "$deb" "$out/root"
# Control flow integrity is the one check left out: hardening-check looks for the IBT and SHSTK
# property, which the linker gives a program only when every object linked has it, and Debian
# 12's start-up files (crt1.o, crti.o) have it not, whatever the program's own flags.
status=0
hardening-check --nocfprotection "$out/root/usr/games/quindle" | tee "$out/hardening.txt" ||
    status=$?
((status == 0)) || fail "hardening-check finds a protection missing (status $status)"
for line in "Position Independent Executable: yes" "Stack protected: yes" \
    "Fortify Source functions: yes" "Read-only relocations: yes" "Immediate binding: yes"; do
    grep -qF " $line" "$out/hardening.txt" || fail "hardening-check does not report \"$line\""
done

step "_FORTIFY_SOURCE in every compile"
commands=$(grep -c '"command":' "$build/compile_commands.json" || true)
unfortified=$(grep '"command":' "$build/compile_commands.json" | grep -vc -- '-D_FORTIFY_SOURCE=2' ||
    true)
for part in /src/ /app/ /qrc_; do
    grep -q "\"file\": \".*$part" "$build/compile_commands.json" ||
        fail "compile_commands.json has no compile of a file in $part"
done
((unfortified == 0)) || fail "$unfortified of $commands compiles without -D_FORTIFY_SOURCE=2"
echo "$commands compiles, each with -D_FORTIFY_SOURCE=2"

rm -rf "$out/one" "$out/two" "$out/three" "$out/root"
echo "PASS"

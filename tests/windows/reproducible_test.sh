#!/usr/bin/env bash
# Builds the Windows downloads (the zip and the installer) twice from clones of the checkout's
# HEAD, in folders of different names and depths, under umask 022 and 077, in different time
# zones and locales, with no SOURCE_DATE_EPOCH. Both builds have to give the same bytes;
# diffoscope's report shows where they differ. Then the zip's entries: sorted, every time the
# top changelog entry's (in UTC), no extra fields.
#
#   reproducible_test.sh SOURCE OUTDIR [JOBS]
#
# SOURCE: the checkout (a git work tree); OUTDIR: the scratch folder (emptied first); JOBS:
# parallel compiles per build (4 unless given). Only committed files are built, with the Qt for
# Windows that scripts/build-qt-windows.sh keeps (made first if missing).
set -euo pipefail
# shellcheck source=tests/e2e/builds.sh
source "$(dirname "$0")/../e2e/builds.sh" "$@"
prepare git cmake ninja makensis zip zipinfo dpkg-parsechangelog diffoscope
unset SOURCE_DATE_EPOCH
commit=$(git -C "$source" rev-parse HEAD)
qt=$("$source/scripts/build-qt-windows.sh")
readonly commit qt

# Clones the commit into folder $2 and builds the downloads there with umask $3, time zone $4
# and locale $5; they are copied to $out/$1.zip and $out/$1.exe, the log kept in $out/$1.log.
downloads() {
    local name=$1 folder=$2 mask=$3 zone=$4 locale=$5
    step "downloads $name: umask $mask, TZ=$zone, LANG=LC_ALL=$locale, in $folder"
    if ! (
        umask "$mask"
        export TZ=$zone LANG=$locale LC_ALL=$locale
        git clone --quiet --no-checkout "$source" "$folder"
        git -C "$folder" checkout --quiet --detach "$commit"
        cd "$folder"
        cmake -S . -B build -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
            -DQUINDLE_QT_WINDOWS="$qt" -DCMAKE_BUILD_TYPE=Release -DQUINDLE_BUILD_TESTS=OFF \
            -DQUINDLE_BUILD_BENCH=OFF
        cmake --build build -j "$jobs" --target package
    ) >"$out/$name.log" 2>&1; then
        tail -n 40 "$out/$name.log"
        fail "the downloads $name did not build"
    fi
    local zips=("$folder"/build/quindle-*-win64.zip) setups=("$folder"/build/quindle-*-setup.exe)
    ((${#zips[@]} == 1 && ${#setups[@]} == 1)) ||
        fail "the build $name made ${zips[*]} and ${setups[*]}"
    cp "${zips[0]}" "$out/$name.zip"
    cp "${setups[0]}" "$out/$name.exe"
    sha256sum "$out/$name.zip" "$out/$name.exe"
}

downloads umask022 "$out/one/quindle" 022 UTC C.UTF-8
downloads umask077 "$out/two/a-longer-folder/quindle-clone" 077 Pacific/Kiritimati POSIX

step "the same bytes"
same=1
for kind in zip exe; do
    if ! cmp -s "$out/umask022.$kind" "$out/umask077.$kind"; then
        same=0
        echo "umask022.$kind and umask077.$kind differ; diffoscope:"
        diffoscope --text "$out/diffoscope-$kind.txt" "$out/umask022.$kind" \
            "$out/umask077.$kind" || true
        head -n 200 "$out/diffoscope-$kind.txt"
    fi
done
((same)) || fail "the downloads differ"

step "the zip's entries: sorted, the top changelog entry's time, no extra fields"
timestamp=$(dpkg-parsechangelog -STimestamp -l "$source/packaging/changelog")
expected=$(TZ=UTC date -d "@$timestamp" '+%Y%m%d.%H%M%S')
echo "$timestamp, $expected UTC"
zipinfo -T "$out/umask077.zip" | grep "^-" >"$out/entries.txt"
awk '{ print $NF }' "$out/entries.txt" >"$out/names.txt"
LC_ALL=C sort -c "$out/names.txt" || fail "the zip's entries are not sorted"
others=$(awk -v t="$expected" '$(NF - 1) != t' "$out/entries.txt")
[[ -z $others ]] || fail "entries with another time: $others"
extra=$(zipinfo -v "$out/umask077.zip" | grep -c 'A subfield with ID' || true)
((extra == 0)) || fail "the zip has $extra extra fields (owners or Unix times)"
echo "both: zip $(sha256sum <"$out/umask022.zip" | cut -d' ' -f1)," \
    "installer $(sha256sum <"$out/umask022.exe" | cut -d' ' -f1)"
echo "PASS"

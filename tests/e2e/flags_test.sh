#!/usr/bin/env bash
# Builds the game as a packager would, in three scratch trees, and checks whose flags the
# compiles and links got:
#   defaults   no CXXFLAGS, CPPFLAGS or LDFLAGS: every compile and the program's link carry
#              the hardening defaults (stack protector, _FORTIFY_SOURCE=2, format checks,
#              -z relro -z now)
#   cxxflags   CXXFLAGS="-O2 -D_FORTIFY_SOURCE=3 -Werror": the build has no warning, and no
#              compile defines _FORTIFY_SOURCE=2 beside the builder's 3
#   buildflags dpkg-buildflags' CPPFLAGS, CXXFLAGS and LDFLAGS with _FORTIFY_SOURCE=3 and
#              -Werror: the same, CPPFLAGS reach every compile, and the link has the builder's
#              -z relro without the default -z now
#
#   flags_test.sh SOURCE OUTDIR [JOBS]
#
# SOURCE: the project's root; OUTDIR: the scratch folder (emptied first); JOBS: parallel
# compiles per build (4 unless given).
set -euo pipefail
# shellcheck source=builds.sh
source "$(dirname "$0")/builds.sh" "$@"
prepare cmake ninja dpkg-buildflags

# Configures and builds the program in $out/$1 with the environment's flags $2...
# (NAME=VALUE); the build's output in $out/$1.log, its compile commands in $commands, the
# program's link command in $link.
build() {
    local name=$1 tree=$out/$1
    shift
    step "$name: $*"
    if ! env "$@" cmake -S "$source" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DQUINDLE_BUILD_TESTS=OFF -DQUINDLE_BUILD_BENCH=OFF >"$out/$name.log" 2>&1 ||
        ! cmake --build "$tree" -j "$jobs" --target quindle -- -v >>"$out/$name.log" 2>&1; then
        tail -n 40 "$out/$name.log"
        fail "the build $name failed"
    fi
    grep 'Hardening:' "$out/$name.log" || true
    commands=$(grep '"command":' "$tree/compile_commands.json")
    link=$(grep -e ' -o quindle ' "$out/$name.log" || true)
    [[ -n $commands && -n $link ]] || fail "$name: no compile or no link of the program seen"
}

# Fails unless every compile command has each of the arguments.
every_compile_has() {
    local flag count
    count=$(wc -l <<<"$commands")
    for flag in "$@"; do
        [[ $(grep -cF -e " $flag " <<<"$commands") -eq $count ]] ||
            fail "not all of the $count compiles have $flag"
    done
    echo "$count compiles, each with $*"
}

no_compile_has() {
    local flag
    for flag in "$@"; do
        ! grep -qF -e " $flag " <<<"$commands" || fail "a compile has $flag"
    done
}

# Fails if the build's output holds a compiler's warning or note.
no_warning() {
    ! grep -E -e 'warning:|note:' "$out/$1.log" || fail "the build $1 warns"
    echo "no warning"
}

build defaults
every_compile_has -fstack-protector-strong -D_FORTIFY_SOURCE=2 -Wformat \
    -Werror=format-security -Wdate-time
[[ $link == *'-Wl,-z,relro'* && $link == *'-Wl,-z,now'* ]] ||
    fail "the program's link has not -z relro and -z now: $link"
echo "the program linked with -z relro -z now"

build cxxflags CXXFLAGS="-O2 -D_FORTIFY_SOURCE=3 -Werror"
no_warning cxxflags
every_compile_has -D_FORTIFY_SOURCE=3 -Werror
no_compile_has -D_FORTIFY_SOURCE=2 -fstack-protector-strong

cppflags=$(dpkg-buildflags --get CPPFLAGS)
cppflags=${cppflags/_FORTIFY_SOURCE=2/_FORTIFY_SOURCE=3}
[[ $cppflags == *_FORTIFY_SOURCE=3* ]] || fail "dpkg-buildflags' CPPFLAGS do not fortify"
build buildflags CPPFLAGS="$cppflags" CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) -Werror" \
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
no_warning buildflags
every_compile_has -D_FORTIFY_SOURCE=3 -fstack-protector-strong -Werror
no_compile_has -D_FORTIFY_SOURCE=2
[[ $link == *'-Wl,-z,relro'* && $link != *'-z,now'* ]] ||
    fail "the program's link has not the builder's -z relro alone: $link"
echo "the program linked with the builder's -z relro alone"

rm -rf "$out/defaults" "$out/cxxflags" "$out/buildflags"
echo "PASS"

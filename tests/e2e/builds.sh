# shellcheck shell=bash
# Shared by the tests that build the project themselves (reproducible_test.sh, flags_test.sh):
# reads their arguments SOURCE OUTDIR [JOBS] into $source, $out and $jobs (4 unless given),
# tells a failure and a step, and checks the tools. Sourced with the script's arguments.
if (($# < 2 || $# > 3)); then
    echo "usage: $0 SOURCE OUTDIR [JOBS]" >&2
    exit 2
fi
# shellcheck disable=SC2034 # for the sourcing script
readonly source=$1 out=$2 jobs=${3:-4}

fail() {
    echo "FAIL: $*" >&2
    echo "logs: $out" >&2
    exit 1
}
step() { echo "--- $*"; }

# Fails unless every command named is installed, then empties the folder $out. The builds get
# no compiler or linker flags from the environment, so that the project's defaults apply
# unless a build is given flags of its own.
prepare() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
    done
    rm -rf "$out"
    mkdir -p "$out"
    unset CFLAGS CXXFLAGS CPPFLAGS LDFLAGS
}

#!/usr/bin/env bash
# Runs each fuzz target for a fixed time, the targets side by side, each starting from a copy
# of its committed corpus (the committed corpus itself is left as it is). A crash, a failed
# check or any sanitizer report fails the run; the input that caused it is kept in
# BUILD/fuzz/.
#   scripts/fuzz.sh [BUILD] [SECONDS_PER_TARGET]     (defaults: build-san 20)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-san}
seconds=${2:-20}
targets=(movegen search playout)

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

work=$(mktemp -d)
declare -A target_of=()
trap 'kill "${!target_of[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
    mkdir -p "$work/$target"
    cp fuzz/corpus/"$target"/* "$work/$target/" 2>/dev/null || true
    "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=60 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz/" "$work/$target" </dev/null >"$work/$target.log" 2>&1 &
    target_of[$!]=$target
done

failed=0
while ((${#target_of[@]} > 0)); do
    status=0
    wait -n -p pid "${!target_of[@]}" || status=$?
    target=${target_of[$pid]}
    unset "target_of[$pid]"
    log="$work/$target.log"
    if ((status != 0)); then
        tail -n 60 "$log"
        echo "fuzz_$target FAILED (input kept in $build/fuzz/)"
        failed=1
        continue
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz_$target: ${runs:-?} executions in ${seconds} s, no failure"
done
exit "$failed"

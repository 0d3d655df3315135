#!/usr/bin/env bash
# Builds the core's fuzz targets with clang (libFuzzer, ASan, UBSan), has the reader and the plan read a
# few 4 MB texts once, then runs each target for a fixed time on a copy of its seed corpus, side by side
# as many at once as ORVELIN_JOBS allows (all three unless it is less). Fails when any target finds a crash, a failed check, a leak, undefined behaviour, an input
# that runs longer than 10 s or one that needs more than 2 GB.
#
#     bash tools/fuzz.sh          # 30 s per target
#     bash tools/fuzz.sh 600      # 600 s per target
#
# The build goes to build-fuzz/ (or $ORVELIN_FUZZ_BUILD_DIR). Inputs that fail are kept, with the
# target's log, in build-fuzz/findings/<target>/; replay one with: build-fuzz/<target> FILE
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

seconds=${1:-30}
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [seconds per target]" >&2; exit 2; }
fuzz_build=${ORVELIN_FUZZ_BUILD_DIR:-$root/build-fuzz}

install_missing clang libclang-rt-14-dev cmake ninja-build

# The seeds stay small: anything larger belongs in the generated inputs below.
large_seeds=$(find "$root/fuzz/corpus" -type f -size +20479c)
if [ -n "$large_seeds" ]; then
    echo "Seed files of 20 KB or more under fuzz/corpus:" >&2
    echo "$large_seeds" >&2
    exit 1
fi

cmake -S "$root/fuzz" -B "$fuzz_build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVELIN_WARNINGS_AS_ERRORS=ON
cmake --build "$fuzz_build" --parallel "$job_count"

# Target and largest input: the readers and the plan get texts of a few kilobytes (the ten-thousand-digit
# seeds whole), the writers need 17 bytes.
targets=(fuzz_read_number fuzz_number_writers fuzz_plan)
declare -A max_len=([fuzz_read_number]=12288 [fuzz_number_writers]=64 [fuzz_plan]=12288)

work=$(mktemp -d)
at_exit rm -rf "$work"
findings=$fuzz_build/findings
rm -rf "$findings"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

# Pasted megabytes: the reader and the plan read a few 4 MB texts once, under the same 10 s limit per
# input (a read takes about a second there with the sanitizers' and libFuzzer's instrumentation).
mkdir -p "$work/large" "$findings"
big=$((4 << 20))
head -c "$big" /dev/zero | tr '\0' '7' >"$work/large/digits"
head -c "$big" /dev/zero | tr '\0' ' ' | sed 's/  /1 /g' >"$work/large/digits_and_blanks"
{ printf '0.'; head -c "$big" /dev/zero | tr '\0' '0'; printf '1e-5'; } >"$work/large/zeros_then_exponent"
{ printf '1e'; head -c "$big" /dev/zero | tr '\0' '9'; } >"$work/large/exponent_digits"
head -c "$big" /dev/zero >"$work/large/nul_bytes"
{ printf '\x0c'; head -c "$big" /dev/zero | tr '\0' '5'; printf '\x1f12\x1f10\x1f1'; } >"$work/large/plan_capital"
for target in fuzz_read_number fuzz_plan; do
    if ! "$fuzz_build/$target" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/large-" \
        "$work/large/"* >"$work/large-$target.log" 2>&1; then
        echo "$target failed on a 4 MB input:"
        tail -n 40 "$work/large-$target.log"
        exit 1
    fi
done
echo "4 MB inputs: read in time by fuzz_read_number and fuzz_plan"

declare -A pids statuses
running=()
for target in "${targets[@]}"; do
    # No more targets at once than jobs: the one started first is waited for first.
    if [ ${#running[@]} -ge "$job_count" ]; then
        statuses[${running[0]}]=0
        wait "${pids[${running[0]}]}" || statuses[${running[0]}]=$?
        running=("${running[@]:1}")
    fi
    mkdir -p "$work/$target/corpus" "$findings/$target"
    cp "$root/fuzz/corpus/$target/"* "$work/$target/corpus/"
    "$fuzz_build/$target" "$work/$target/corpus" \
        -max_total_time="$seconds" -max_len="${max_len[$target]}" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/$target/" >"$work/$target/log" 2>&1 &
    pids[$target]=$!
    running+=("$target")
done

failed=0
printf '%-22s %12s %8s %9s %8s  %s\n' target executions seconds exec/s corpus outcome
for target in "${targets[@]}"; do
    status=${statuses[$target]:-}
    if [ -z "$status" ]; then
        status=0
        wait "${pids[$target]}" || status=$?
    fi
    log=$work/$target/log
    # libFuzzer's last words: "Done N runs in S second(s)", then the final statistics.
    runs='' took='' rate=''
    read -r runs took < <(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 \2/p' "$log" | tail -n 1) || true
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    if [ -z "$rate" ] && [ -n "$took" ] && [ "$took" -gt 0 ]; then
        rate=$((runs / took))
    fi
    units=$(find "$work/$target/corpus" -type f | wc -l)
    artifacts=$(find "$findings/$target" -type f | wc -l)
    outcome=ok
    if [ "$status" -ne 0 ] || [ "$artifacts" -ne 0 ] || ! grep -q '^Done ' "$log"; then
        outcome="FAILED (exit $status): $(grep -m 1 -E 'check failed|runtime error|ERROR: (libFuzzer|AddressSanitizer|LeakSanitizer)' "$log" || true)"
        cp "$log" "$findings/$target/log"
        failed=1
    else
        rmdir "$findings/$target"
    fi
    printf '%-22s %12s %8s %9s %8s  %s\n' "$target" "${runs:-?}" "${took:-?}" "${rate:-?}" "$units" "$outcome"
done

if [ "$failed" -ne 0 ]; then
    echo
    for target in "${targets[@]}"; do
        [ -d "$findings/$target" ] || continue
        echo "== $target: the end of its log; inputs and log in $findings/$target/"
        grep -v -E '^#[0-9]+' "$findings/$target/log" | tail -n 40
        ls -l "$findings/$target"
    done
    exit 1
fi

#!/usr/bin/env bash
# Builds and runs the libFuzzer targets of the file readers (docs/fuzzing.md).
#   fuzz.sh build   configure build/fuzz with clang and build the fuzz executable, with a link
#                   build/fuzz/bin/fuzz_<target> for each target
#   fuzz.sh run     run each target for FUZZ_SECONDS (default 60) from its seeds, FUZZ_PARALLEL
#                   (default: the processors this process may use) at a time; the first finding stops
#                   the run, the targets still running end, and its input is under build/fuzz/findings/<target>/
# FUZZ_TARGETS (blank-separated names) limits the run to some targets; FUZZ_JOBS sets the build's jobs.
# FUZZ_BUILD (default build/fuzz) and FUZZ_SEEDS (default tests/fuzz/corpus) name another folder of
# executables and of seeds (tests/scripts/fuzz_step_test.sh runs the step on a reader of its own).
#
# The limits of one input: an endless loop is found by the processor time that the reader's thread
# uses (20 s, tools/fuzz/fuzz_main.cpp), which neither a loaded machine nor a stopped process
# stretches; libFuzzer's own -timeout counts wall-clock time and stays only a wide backstop for a
# reader that waits without computing. An input that takes more than 2 s of wall-clock time is
# reported as a slow unit (its log says "Slowest unit", the input is kept as slow-unit-… beside the
# findings) without failing the run. docs/testing.md has the figures.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$top/build/fuzz}
seeds=${FUZZ_SEEDS:-$top/tests/fuzz/corpus}
wall_limit=300
slow_unit=2
mode=${1:-build}
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-2}
parallel=${FUZZ_PARALLEL:-$(nproc)}

if ! command -v clang++ >/dev/null 2>&1; then
    bash "$top/scripts/install-packages.sh" clang
fi

all_targets() {
    sed -n '/^set(FUZZ_TARGETS/,/)/p' "$top/CMakeLists.txt" | tr -d '()' | sed 's/set\s*FUZZ_TARGETS//' | xargs
}
targets=${FUZZ_TARGETS:-$(all_targets)}

case "$mode" in
build)
    cmake -S "$top" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DFUZZ=ON \
        -DBUILD_TESTS=OFF >/dev/null
    cmake --build "$build" -j "$jobs" --target fuzz_readers fuzz_planted_loop
    ;;
run)
    # AddressSanitizer's quarantine of freed memory (256 MB by default) would count against the
    # fuzzers' own memory limit; a small one keeps the limit a measure of what the readers allocate.
    export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}
    # Every execution writes its bytes as a file of the scratch host; on a disk that costs more than
    # the reading, so the scratch host goes to memory where the machine has a tmpfs.
    if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
    logs=$build/logs
    mkdir -p "$logs"
    # One target: new inputs go to the work corpus, the seeds in the repository are only read; what it
    # says goes to its log, shown when it ends. No line for each newly reached function
    # (-print_funcs=0): each would start the symbolizer between two inputs.
    fuzz_one() {
        local t=$1 work=$build/corpus/$1 findings=$build/findings/$1
        mkdir -p "$work" "$findings"
        exec "$build/bin/fuzz_$t" "$work" "$seeds/$t" -max_total_time="$seconds" -timeout="$wall_limit" \
            -report_slow_units="$slow_unit" -print_funcs=0 -rss_limit_mb=256 -malloc_limit_mb=256 -artifact_prefix="$findings/" \
            -print_final_stats=1 >"$logs/$t.log" 2>&1
    }
    declare -A running=()   # process id -> target
    failed=
    # Waits for one target to end, shows its log and notes a finding. A target that ended well shows
    # the last lines of its log (libFuzzer's figures): a reader's own messages for each input can
    # run to megabytes there (the annex migration's line for every file it refuses). A finding shows
    # its whole log.
    reap() {
        local pid status=0
        wait -n -p pid "${!running[@]}" || status=$?
        local t=${running[$pid]}
        echo "== $t: $seconds s"
        if [ "$status" -eq 0 ]; then
            tail -n 40 "$logs/$t.log"
            echo "== $t: the whole log in $logs/$t.log ($(wc -l <"$logs/$t.log") lines)"
        else
            cat "$logs/$t.log"
        fi
        if grep -q '^Slowest unit' "$logs/$t.log"; then
            echo "== $t: slow inputs (more than $slow_unit s, no finding): $build/findings/$t/slow-unit-*"
        fi
        [ "$status" -eq 0 ] || failed=${failed:-$t}
        unset "running[$pid]"
    }
    for t in $targets; do
        [ -z "$failed" ] || break
        while [ "${#running[@]}" -ge "$parallel" ]; do reap; done
        [ -z "$failed" ] || break
        fuzz_one "$t" &
        running[$!]=$t
    done
    # After a finding the targets still running are ended (their logs are shown as they end).
    if [ -n "$failed" ]; then
        for pid in "${!running[@]}"; do kill "$pid" 2>/dev/null || true; done
    fi
    while [ "${#running[@]}" -gt 0 ]; do reap; done
    if [ -n "$failed" ]; then
        echo "fuzz target $failed failed: its input is under $build/findings/$failed/" >&2
        exit 1
    fi
    ;;
*)
    echo "usage: $0 build|run" >&2
    exit 2
    ;;
esac

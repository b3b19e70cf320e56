#!/usr/bin/env bash
# The fuzz step's own test (`make fuzz-test`, run by .ci/run after the fuzz step), on the executables
# of `make fuzz`:
#  1. a reader with an endless loop planted in it (fuzz_planted_loop, tests/fuzz/planted_loop_target.cpp)
#     fails the step: the input that loops is kept as the finding, and the log names the limit of
#     processor time that found it;
#  2. a sound reader, the print list's layout on the example position's report (its slowest seed),
#     whose fuzzer is stopped for 5 s while it lays out pages (SIGSTOP, SIGCONT) as a stalled machine
#     stops it, leaves the step green, and the step reports the stretched input as slow.
#   fuzz_step_test.sh FUZZ_SH FUZZ_BUILD
set -uo pipefail
fuzz_sh=$1 real=$(cd "$2" && pwd)
top=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# 1. The planted loop: one seed reads cleanly, the other holds the line the loop sticks on.
planted=$scratch/planted
mkdir -p "$planted/bin" "$planted/seeds/planted_loop"
ln -s "$real/bin/fuzz_planted_loop" "$planted/bin/fuzz_planted_loop"
printf 'erste\nzweite\n' >"$planted/seeds/planted_loop/clean"
printf 'erste\nweiter\nzweite\n' >"$planted/seeds/planted_loop/loops"
FUZZ_BUILD=$planted FUZZ_SEEDS=$planted/seeds FUZZ_TARGETS=planted_loop FUZZ_SECONDS=120 FUZZ_PARALLEL=1 \
    bash "$fuzz_sh" run >"$scratch/planted.out" 2>&1 &
planted_run=$!

# 2. The stalled reader, on its slowest seed only.
stalled=$scratch/stalled
mkdir -p "$stalled/bin" "$stalled/seeds/print_list_render"
ln -s "$real/bin/fuzz_readers" "$stalled/bin/fuzz_print_list_render"
cp "$top/tests/fuzz/corpus/print_list_render/B001_01.OLI" "$stalled/seeds/print_list_render/"
FUZZ_BUILD=$stalled FUZZ_SEEDS=$stalled/seeds FUZZ_TARGETS=print_list_render FUZZ_SECONDS=40 FUZZ_PARALLEL=1 \
    bash "$fuzz_sh" run >"$scratch/stalled.out" 2>&1 &
stalled_run=$!
# The fuzzer is the step's one child (the subshell that starts it becomes it). Once it has read its
# seed ("INITED" in its log) it runs one input after the other, with little between them; it is
# stopped for 5 s until a stop has fallen on a running input, which its log then names as a slow
# input of 5 s or more (at most four stops).
log=$stalled/logs/print_list_render.log
fuzzer=
for _ in $(seq 600); do
    fuzzer=$(pgrep -P "$stalled_run" || true)
    [ -n "$fuzzer" ] && grep -q INITED "$log" 2>/dev/null && break
    fuzzer=
    sleep 0.1
done
stopped_input() { grep -Eq '^Slowest unit: ([5-9]|[1-9][0-9]+) s' "$log"; }
if [ -z "$fuzzer" ]; then
    fail "the fuzzer of print_list_render did not start fuzzing within 60 s"
else
    for _ in 1 2 3 4; do
        sleep 1
        kill -STOP "$fuzzer" 2>/dev/null || break
        sleep 5
        kill -CONT "$fuzzer" 2>/dev/null || break
        sleep 2
        stopped_input && break
    done
    stopped_input || fail "no stop fell on a running input"
fi

wait "$planted_run"
planted_status=$?
wait "$stalled_run"
stalled_status=$?

echo "== the planted endless loop (exit $planted_status)"
cat "$scratch/planted.out"
[ "$planted_status" -ne 0 ] || fail "the step passed a reader with an endless loop"
grep -q 'fuzz target planted_loop failed' "$scratch/planted.out" || fail "the step did not name the looping reader"
grep -q 'more than 20 s of processor time' "$scratch/planted.out" || fail "the log does not name the limit of processor time"
finding=$(find "$planted/findings/planted_loop" -name 'crash-*' | head -n 1)
if [ -z "$finding" ]; then
    fail "no finding kept"
elif ! grep -qx weiter "$finding"; then
    fail "the finding $finding is not the input that loops"
fi

echo "== the reader stopped for 5 s (exit $stalled_status)"
cat "$scratch/stalled.out"
[ "$stalled_status" -eq 0 ] || fail "the step failed a sound reader that was only stopped"
grep -q 'slow inputs (more than 2 s, no finding)' "$scratch/stalled.out" || fail "the step did not say that the slow input is no finding"

if [ "$failures" -ne 0 ]; then
    echo "fuzz step test: $failures failed"
    exit 1
fi
echo "fuzz step test: passed (a planted endless loop fails the step, a stopped fuzzer does not)"

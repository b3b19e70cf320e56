#!/usr/bin/env bash
# Times CI as it runs on a small machine: a fresh clone of REPO at REF in FOLDER, .ci/run pinned to
# the processors CORES (default 0,1) without a compiler cache, every line of its output stamped with
# the seconds since the start, and the machine's load average sampled every 30 s beside it.
#   ci-timed-run.sh REPO REF FOLDER [CORES]
# The stamps come from bash's clock (EPOCHSECONDS), with no process started for a line: a step
# that prints megabytes would otherwise wait for the stamping.
# Writes FOLDER.log (the stamped output), FOLDER.load (time and load averages) and prints a summary:
# the whole run, the build of `make test`, its ctest step, `make programs`, the fuzz step, and the
# lowest, mean and highest one-minute load average during the run.
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: $0 REPO REF FOLDER [CORES]" >&2; exit 2; }
repo=$1 ref=$2 folder=$3 cores=${4:-0,1}
[ ! -e "$folder" ] || { echo "$folder exists already" >&2; exit 2; }
git clone --quiet --no-hardlinks "$repo" "$folder"
git -C "$folder" checkout --quiet "$ref"
log=$folder.log load=$folder.load
: >"$load"
( while sleep 30; do echo "$(date +%s) $(cut -d' ' -f1-3 /proc/loadavg)" >>"$load"; done ) &
sampler=$!
trap 'kill $sampler 2>/dev/null || true' EXIT
start=$(date +%s)
echo "$start $(cut -d' ' -f1-3 /proc/loadavg)" >>"$load"
status=0
( cd "$folder" && env -u CMAKE_CXX_COMPILER_LAUNCHER -u CCACHE_DIR CI=true \
      taskset -c "$cores" bash .ci/run </dev/null 2>&1 ) |
    while IFS= read -r line; do printf '%6d %s\n' $(( EPOCHSECONDS - start )) "$line"; done >"$log" ||
    status=$?
end=$(date +%s)
kill $sampler 2>/dev/null || true
# The steps by the first line each prints.
first() { awk -v p="$1" 'index($0, p) { print $1; exit }' "$log"; }
ctest_start=$(first 'Test project')
ctest_total=$(awk '/Total Test time/ { print $(NF-1); exit }' "$log")
programs_start=$(first '--target all')
fuzz_start=$(first 'fuzz.sh build' || true)
[ -n "$fuzz_start" ] || fuzz_start=$(awk '/^ *[0-9]+ == / { print $1; exit }' "$log")
echo "run of $ref in $folder on processors $cores: exit $status, $(( end - start )) s"
echo "  build for make test: ${ctest_start:-?} s; ctest: ${ctest_total:-?} s; make programs from ${programs_start:-?} s"
echo "  first fuzz target ended at ${fuzz_start:-?} s; end at $(( end - start )) s"
awk '{ n++; s += $2; if (min == "" || $2 < min) min = $2; if ($2 > max) max = $2 }
     END { printf "  load average (1 min) during the run: lowest %.1f, mean %.1f, highest %.1f (%d samples)\n", min, s / n, max, n }' "$load"
tail -n 3 "$log"
exit "$status"

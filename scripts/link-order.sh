#!/usr/bin/env bash
# Writes tools/link_order/batch_functions.txt: the functions that the batch road and the usage text
# run, named as the linker names them. The static program is linked with them side by side at the
# start of its code, so that a batch run maps a few dozen pages of code instead of most of the
# program. Both release configurations are profiled (make build and make benchmark), since the
# compiler names its partial copies of functions by optimisation level. A function missing from the
# list (code changed since) only lies elsewhere; run this again after larger changes.
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
command -v valgrind >/dev/null 2>&1 || bash "$top/scripts/install-packages.sh" valgrind

profile() {   # profile BUILD_DIR BUILD_TYPE
    cmake -S "$top" -B "$1" -DCMAKE_BUILD_TYPE="$2" -DBUILD_TESTS=OFF >/dev/null
    cmake --build "$1" -j "$jobs" --target basisverbindungen >/dev/null
    local run=$scratch/run
    rm -rf "$run"
    mkdir -p "$run"
    cp -r "$top/examples/." "$run/"
    cp -r "$top/host" "$run/host"
    (
        cd "$run"
        export EXEC=$run/host/EXEC DATA=$run/host/DATA DRAM=$run/host/DRAM VEK_HEADLESS=1
        for position in B001 B002 B003 B004 B005; do
            valgrind --tool=callgrind --demangle=no --callgrind-out-file="$scratch/$2.$position.out" \
                "$1/bin/basisverbindungen" "$position" 0 1 1 -refresh >/dev/null 2>&1 || true
        done
        valgrind --tool=callgrind --demangle=no --callgrind-out-file="$scratch/$2.usage.out" \
            "$1/bin/basisverbindungen" B001 >/dev/null 2>&1 || true
    )
    nm "$1/bin/basisverbindungen" | awk '$2 ~ /^[tTiW]$/ {print $3}' >>"$scratch/symbols"
}

profile "$top/build" RelWithDebInfo
profile "$top/build/bench" Release

python3 - "$scratch" "$top/tools/link_order/batch_functions.txt" <<'PY'
import glob, re, sys
scratch, target = sys.argv[1], sys.argv[2]
ran = set()
for path in glob.glob(scratch + "/*.out"):
    names = {}
    for line in open(path, errors="replace"):
        m = re.match(r"^c?fn=\((\d+)\)(?: (.*))?$", line.rstrip("\n"))
        if m and m.group(2):
            names[m.group(1)] = m.group(2)
        if m and line.startswith("fn="):
            ran.add(names.get(m.group(1), ""))
ran = {n for n in ran if n and not n.startswith("0x") and not n.startswith("(")}
# The C library picks its string functions by processor when the program starts; the profiler's
# processor is not the machine's, so every variant of a function that ran is listed.
symbols = set(open(scratch + "/symbols").read().split())
variant = re.compile(r"^(__\w+?)_(sse|ssse|avx|evex|erms)")
bases = {m.group(1) for n in ran if (m := variant.match(n))}
ran |= {s for s in symbols if (m := variant.match(s)) and m.group(1) in bases}
with open(target, "w") as out:
    out.write("\n".join(sorted(ran)) + "\n")
print(f"{len(ran)} functions written to {target}")
PY

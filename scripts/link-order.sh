#!/usr/bin/env bash
# Writes tools/link_order/batch_symbols.BUILD_TYPE.txt for both release configurations (make build
# and make benchmark): the functions that the batch road and the usage text run, then the variables
# they write and the variables and constant tables they only read, named as the linker names them.
# The static program is linked with them side by side at the start of its code, its data and its
# constants, so that a batch run maps a few dozen pages of code and constants instead of most of the
# program and writes (and so copies or clears) a few pages of data instead of every page that holds
# one of its variables. Each configuration has its own list, since the compiler names its partial
# copies of functions by optimisation level and inlines differently. The runs are profiled with
# valgrind and stepped on the real processor. A function missing from the list (code changed since)
# only lies elsewhere; run this again after larger changes.
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
command -v valgrind >/dev/null 2>&1 || bash "$top/scripts/install-packages.sh" valgrind
c++ -O2 -o "$scratch/trace_native" "$top/tools/link_order/trace_native.cpp"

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
        # A batch usually computes positions whose reports exist: each report is written once first,
        # so that the profiled runs replace it.
        for position in B001 B002 B003 B004 B005; do
            "$1/bin/basisverbindungen" "$position" 0 1 1 -refresh >/dev/null 2>&1 || true
        done
        for position in B001 B002 B003 B004 B005; do
            valgrind --tool=callgrind --demangle=no --callgrind-out-file="$scratch/$2.$position.out" \
                "$1/bin/basisverbindungen" "$position" 0 1 1 -refresh >/dev/null 2>&1 || true
            touched "$1" "$2.$position" "$position" 0 1 1 -refresh
        done
        valgrind --tool=callgrind --demangle=no --callgrind-out-file="$scratch/$2.usage.out" \
            "$1/bin/basisverbindungen" B001 >/dev/null 2>&1 || true
        touched "$1" "$2.usage" B001
        # On the real processor: the start-up and end code valgrind does not run, and all of B001.
        native "$1" "$2.B001" B001 0 1 1 -refresh
        native "$1" "$2.usage" B001
    )
    nm "$1/bin/basisverbindungen" | awk '$2 ~ /^[tTiW]$/ {print $3}' >>"$scratch/symbols"
}

# native BUILD_DIR NAME ARGS...: the functions a run of the program runs on this processor, stepped
# one instruction at a time (tools/link_order/trace_native.cpp), into $scratch/NAME.native.
native() {
    local build=$1 name=$2
    shift 2
    "$scratch/trace_native" "$build/bin/basisverbindungen" "$@" >"$scratch/addresses"
    # The C runtime's own functions (frame_dummy, say) carry no size: they reach to the next name.
    nm -S "$build/bin/basisverbindungen" | awk '$3 ~ /^[tTWi]$/ {print $1, $2, $4} NF == 3 && $2 ~ /^[tT]$/ {print $1, 0, $3}' >"$scratch/code.nm"
    python3 - "$scratch/code.nm" "$scratch/addresses" >"$scratch/$name.native" <<'PY'
import bisect, sys
symbols = sorted((int(a, 16), int(s, 16), n) for a, s, n in (l.split() for l in open(sys.argv[1])))
starts = [a for a, _, _ in symbols]
ran = set()
for line in open(sys.argv[2]):
    address = int(line, 16)
    i = bisect.bisect_right(starts, address) - 1
    if i < 0:
        continue
    end = starts[i] + symbols[i][1] if symbols[i][1] else (starts[i + 1] if i + 1 < len(starts) else address + 1)
    if address < end:
        ran.add(symbols[i][2])
print("\n".join(sorted(ran)))
PY
}

# touched BUILD_DIR NAME ARGS...: the variables and constants of the program that a run writes or
# reads, from the memory trace of valgrind's lackey, into $scratch/NAME.data (lines "size w|r name").
touched() {
    local build=$1 name=$2
    shift 2
    nm -S "$build/bin/basisverbindungen" | awk '$3 ~ /^[bBdDvVrR]$/ && $2 !~ /^0+$/' >"$scratch/data.nm"
    valgrind --tool=lackey --trace-mem=yes --log-file="$scratch/trace" \
        "$build/bin/basisverbindungen" "$@" >/dev/null 2>&1 || true
    python3 - "$scratch/data.nm" "$scratch/trace" >"$scratch/$name.data" <<'PY'
import bisect, sys
symbols = sorted((int(a, 16), int(s, 16), n) for a, s, _, n in (l.split() for l in open(sys.argv[1])))
starts = [a for a, _, _ in symbols]
low, high = symbols[0][0], symbols[-1][0] + symbols[-1][1]
kind = {}
for line in open(sys.argv[2], errors="replace"):
    if len(line) < 4 or line[0] != " " or line[1] not in "LSM":
        continue
    address = int(line[3:line.index(",")], 16)
    if not low <= address < high:
        continue
    i = bisect.bisect_right(starts, address) - 1
    if i >= 0 and address < starts[i] + symbols[i][1]:
        if line[1] != "L" or symbols[i][2] not in kind:
            kind[symbols[i][2]] = "r" if line[1] == "L" else "w"
sizes = {n: s for _, s, n in symbols}
for n, k in kind.items():
    print(sizes[n], k, n)
PY
    rm -f "$scratch/trace"
}

profile "$top/build" RelWithDebInfo
profile "$top/build/bench" Release

python3 - "$scratch" "$top/tools/link_order" <<'PY'
import collections, glob, re, sys
scratch, folder = sys.argv[1], sys.argv[2]
ran_by_run = collections.defaultdict(set)   # "Release.B001": valgrind's profile and the stepped run
for path in glob.glob(scratch + "/*.out"):
    names = {}
    for line in open(path, errors="replace"):
        m = re.match(r"^c?fn=\((\d+)\)(?: (.*))?$", line.rstrip("\n"))
        if m and m.group(2):
            names[m.group(1)] = m.group(2)
        if m and line.startswith("fn="):
            ran_by_run[path[len(scratch) + 1:-4]].add(names.get(m.group(1), ""))
for path in glob.glob(scratch + "/*.native"):
    ran_by_run[path[len(scratch) + 1:-7]] |= set(open(path).read().split())
# The C library picks its string functions by processor when the program starts; the profiler's
# processor is not the machine's, so every variant of a function that ran is listed.
symbols = set(open(scratch + "/symbols").read().split())
variant = re.compile(r"^(__\w+?)_(sse|ssse|avx|evex|erms)")
# A machine runs the variants of one instruction set level: they end B001's group, grouped by level
# (AVX-512, AVX2, SSE4 and SSSE3, SSE2), so that one machine's variants lie together.
def level(name):
    m = variant.match(name)
    if not m:
        return 0
    suffix = name[m.end(1) + 1:]
    return next(i for i, kinds in enumerate(("evex avx512", "avx", "sse4 ssse3", ""), 1)
                if any(suffix.startswith(k) for k in kinds.split()) or not kinds)

# Functions, for one build type (the compiler names its partial copies of functions by optimisation
# level, and what it inlines differs): first those of B001, the example that checks every kind of
# part (bolts, welds, T-stubs in tension and compression) and so runs the code every kind of
# connection shares; then those of the other runs. Within each group those of more runs come first
# (start, reading, report writing), so that each kind of connection finds most of its code in a few
# common pages.
def functions(build):
    runs = collections.Counter()
    full = set()
    for run, called in ran_by_run.items():
        if not run.startswith(build + "."):
            continue
        called = {n for n in called if n and not n.startswith("0x") and not n.startswith("(")}
        runs.update(called)
        if run == build + ".B001":
            full |= called
    bases = {m.group(1): runs[n] for n in list(runs) if (m := variant.match(n))}
    full_bases = {m.group(1) for n in full if (m := variant.match(n))}
    for s in symbols:
        if (m := variant.match(s)) and m.group(1) in bases:
            runs[s] = max(runs[s], bases[m.group(1)])
            if m.group(1) in full_bases:
                full.add(s)
    return sorted(runs, key=lambda n: (n not in full, level(n) if n in full else 0, -runs[n], n))

# Variables: those written first, the small before the large, so that the written ones share as few
# pages as they can and a large table written only at its start (a list of 300 names, say) ends the
# group; then the variables and constants only read, the small before the large (the linker places
# each in its own kind of section).
written, read = {}, {}
for path in glob.glob(scratch + "/*.data"):
    for line in open(path):
        size, kind, name = line.split()
        (written if kind == "w" else read)[name] = int(size)
read = {n: s for n, s in read.items() if n not in written}
# A name that several objects give a local table of their own (a library's "cij", say) stands for all
# of them in the order file: large ones stay where they are rather than all moving to the front.
named = collections.Counter(l.split()[3] for l in open(scratch + "/data.nm") if len(l.split()) == 4)
read = {n: s for n, s in read.items() if named[n] <= 1 or s <= 4096}
data = sorted(written, key=lambda n: (written[n], n)) + sorted(read, key=lambda n: (read[n], n))
for build in ("RelWithDebInfo", "Release"):
    ran = functions(build)
    target = f"{folder}/batch_symbols.{build}.txt"
    with open(target, "w") as out:
        out.write("\n".join(ran + data) + "\n")
    print(f"{len(ran)} functions and {len(data)} variables written to {target}")
PY

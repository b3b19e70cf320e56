#!/usr/bin/env bash
# The floors against every way of writing an include: a file under src/ may include only headers of
# its own floor and of the floors below it (docs/architecture.md). The build's include roots refuse
# "pages/x.h" in a lower floor, but a quoted include is looked up beside the including file first,
# so "../pages/x.h", "./../pages/x.h" or an absolute path into src/ would pass them, and a path that
# climbs out of a floor's include root (<../pages/pages/x.h>: build/*/floors/checks/.. holds the
# roots of every floor, and the pages' root a link to each floor's folder) reaches any floor. This
# check resolves each include as the compiler does and refuses it when it lands in a higher floor,
# passes through the include root of a higher floor, or leaves src/ and the include roots, where no
# floor can be told.
#
# The floor order is read from the one list in CMakeLists.txt (set(FLOORS ...), bottom to top).
# src/programs holds the entry points: it is checked by no floor and stands above all of them.
#
# Usage: scripts/check-floors.sh [TREE]   (TREE: the source tree, default the one holding this script)
# Exit 0 when every include stays on its floor or below; 1 with one line per climbing include
# ("FILE:LINE: includes "HEADER" of floor F above its floor G", "... by way of the include root of
# floor F above its floor G", "... by a path out of the include roots", "... by a path out of src/");
# 2 when the floor list is missing.
set -euo pipefail

tree=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
tree=$(cd "$tree" && pwd)

floors=$(awk '
    /^[[:space:]]*set\(FLOORS[[:space:]]/ { collecting = 1; sub(/^[[:space:]]*set\(FLOORS/, "") }
    collecting {
        line = $0; sub(/#.*/, "", line)
        done = index(line, ")") > 0
        sub(/\).*/, "", line)
        printf "%s ", line
        if (done) exit
    }' "$tree/CMakeLists.txt")
read -r -a floor_list <<< "$floors"
if ((${#floor_list[@]} == 0)); then
    echo "check-floors: no floor list (set(FLOORS ...)) in $tree/CMakeLists.txt" >&2
    exit 2
fi

# One awk pass: first the files of src/ (which headers exist), then every include line.
cd "$tree"
{
    find src -type f | sed 's/^/F /'
    grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inc' \
        '^[[:space:]]*#[[:space:]]*include' src | LC_ALL=C sort -t: -k1,1 -k2,2n | sed 's/^/I /'
} | awk -v tree="$tree" -v floors="${floor_list[*]}" '
    # The path with "." and ".." segments taken out, without asking the file system.
    function normalise(path,    n, parts, kept, k, i, out) {
        n = split(path, parts, "/"); k = 0
        for (i = 1; i <= n; i++) {
            if (parts[i] == "" || parts[i] == ".") continue
            if (parts[i] == "..") { if (k > 0) k--; continue }
            kept[++k] = parts[i]
        }
        out = ""
        for (i = 1; i <= k; i++) out = out "/" kept[i]
        return out
    }
    # The floor of an absolute path under src/ of the tree, or "" for one outside it.
    function floor_of(path,    rest) {
        if (index(path, src) != 1) return ""
        rest = substr(path, length(src) + 1)
        if (index(rest, "/") == 0) return ""
        return substr(rest, 1, index(rest, "/") - 1)
    }
    BEGIN {
        src = normalise(tree) "/src/"
        n = split(floors, list, " ")
        for (i = 1; i <= n; i++) rank[list[i]] = i
        top = n + 1
        rank["programs"] = top
    }
    # Where a lookup under the include root of floor `own` leads. The root (build/*/floors/<own>/)
    # holds a link to src/<F> for its floor and each below; its parent, floors/, holds the root of
    # every floor. Result: "R" and the path under src/ that a link leads to; "V" and the floor whose
    # root the path ends in or passes through without reaching a file; "U" for a path that climbs
    # out of floors/ (into the build folder or beyond, where no floor can be told); "" for nothing
    # (a system header). Each folder of a floor is taken as linked in every root, so that a floor
    # above its own is refused here as the build refuses it.
    function root_lookup(own, header,    n, parts, i, s, depth, root, real) {
        depth = 2; root = own; real = ""
        n = split(header, parts, "/")
        for (i = 1; i <= n; i++) {
            s = parts[i]
            if (s == "" || s == ".") continue
            if (real != "") { real = real "/" s; continue }
            if (s == "..") { if (depth == 0) return "U"; depth--; continue }
            if (depth == 0) { if (s != "floors") return "U"; depth = 1; continue }
            if (depth == 1) { root = s; depth = 2; continue }
            if (s in rank) { real = src s; continue }
            break
        }
        if (real != "") return "R" normalise(real)
        if (depth < 2) return ""
        if ((root in rank) && rank[root] > rank[own]) return "V" root
        return ""
    }
    $1 == "F" { exists[normalise(tree "/" substr($0, 3))] = 1; next }
    {
        hit = substr($0, 3)
        file = hit; sub(/:.*/, "", file); hit = substr(hit, length(file) + 2)
        line = hit; sub(/:.*/, "", line); text = substr(hit, length(line) + 2)
        own = floor_of(normalise(tree "/" file))
        if (own == "" || own == "programs" || !(own in rank)) next
        if (match(text, /^[ \t]*#[ \t]*include[ \t]*"[^"]+"/)) quoted = 1
        else if (match(text, /^[ \t]*#[ \t]*include[ \t]*<[^>]+>/)) quoted = 0
        else next
        header = substr(text, 1, RLENGTH); sub(/^[^"<]*["<]/, "", header); sub(/[">]$/, "", header)
        # As the compiler looks it up: an absolute path as it stands; a quoted one beside the
        # including file first (always so for one that begins with "./" or "../"); else under the
        # include root.
        dir = file; sub(/\/[^\/]*$/, "", dir)
        beside = normalise(tree "/" dir "/" header)
        climbs = header ~ /(^|\/)\.\.(\/|$)/
        if (substr(header, 1, 1) == "/") target = normalise(header)
        else if (quoted && (header ~ /^\.\.?\// || (beside in exists))) target = beside
        else {
            found = root_lookup(own, header)
            if (found == "") next
            if (found == "U") { out("by a path out of the include roots"); next }
            to = substr(found, 2)
            if (substr(found, 1, 1) == "V") { climb(to, "by way of the include root of"); next }
            target = to
            # A system header never climbs; one that names no file here is left to the compiler.
            if (!quoted && !climbs && !(target in exists)) next
        }
        to = floor_of(target)
        if (to == "") { out("by a path out of src/"); next }
        climb(to, "of")
    }
    function out(how) {
        printf "%s:%s: includes \"%s\" %s\n", file, line, header, how
        failures++
    }
    function climb(to, how,    to_rank) {
        to_rank = (to in rank) ? rank[to] : top
        if (to_rank <= rank[own]) return
        printf "%s:%s: includes \"%s\" %s floor %s above its floor %s\n", file, line, header, how, to, own
        failures++
    }
    END { exit failures > 0 }'

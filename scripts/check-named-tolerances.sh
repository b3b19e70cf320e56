#!/usr/bin/env bash
# The checks compare a load with zero through one name, Load_Zero (checks/check_context.h): a design
# force, moment or stress at or below it counts as none. Every other small tolerance (a length within
# 0.001 mm of a limit, a resistance that is none, an angle, a strength) has a name of its own where it
# is used. A bare 0.001 in a comparison says neither which of them it is nor lets a change of the load
# zero reach it, so a line of code under src/checks (its comment and its texts aside) holds no number
# literal of the value 0.001 (0.001, .001, 1e-3, ...) but
#   - where a named constant is defined from it (a line that holds "constexpr"), and
#   - as a unit scale, multiplied (N to kN: "F * 0.001", "0.001 * F").
#
# Usage: scripts/check-named-tolerances.sh [TREE]   (TREE: the source tree, default the one holding this script)
# Exit 0 when no such literal is found; 1 with one line per literal ("FILE:LINE: compares with a bare
# 0.001: ...").
set -euo pipefail

tree=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$tree"
[[ -d src/checks ]] || exit 0

grep -rnE --include='*.h' --include='*.cpp' '' src/checks | LC_ALL=C sort -t: -k1,1 -k2,2n | awk '
    {
        # FILE:LINE:TEXT, the text without its line comment and its string literals.
        file = $0; sub(/:.*/, "", file)
        rest = substr($0, length(file) + 2)
        line = rest; sub(/:.*/, "", line)
        text = substr(rest, length(line) + 2)
        gsub(/"([^"\\]|\\.)*"/, "\"\"", text)
        sub(/\/\/.*/, "", text)
        if (index(text, "constexpr")) next
        # Each number literal of the value 0.001, unless it is multiplied (a unit scale).
        rest = " " text " "
        while (match(rest, /[^A-Za-z0-9_.](0*\.0010*|0*\.?0*1(\.0*)?[eE]-0*3)[^A-Za-z0-9_.]/)) {
            before = substr(rest, 1, RSTART)
            after = substr(rest, RSTART + RLENGTH - 1)
            literal = substr(rest, RSTART + 1, RLENGTH - 2)
            rest = after
            if (before ~ /\*[ \t]*$/ || after ~ /^[ \t]*\*/) continue
            if (literal ~ /[eE]/ && literal !~ /^0*1(\.0*)?[eE]-0*3$/) continue
            printf "%s:%s: compares with a bare %s: Load_Zero for a load, a named tolerance otherwise\n", file, line, literal
            found = 1
        }
    }
    END { exit found ? 1 : 0 }'

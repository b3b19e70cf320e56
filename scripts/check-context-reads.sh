#!/usr/bin/env bash
# The checks take the code edition and the partial factors from their check context and from nowhere
# else (Check_Context, filled once per run by Position_Check_Context): a check that read the edition
# of the process or a value of the active annex would compute other rules than the position's
# whenever the two differ. So a line of code under src/checks (its comment aside) names none of the
# process-wide state of the annex and the edition, but for what is allowed below:
#   - a name of the annex floor (every name that holds "NAD": its blocks, their getters and the
#     fillers of the partial factors, e.g. NAD_Get_EC3()->ec3_8.gamma_M7) is refused, except
#       NAD_EC2_Block, NAD_Get_EC2     the EN 1992 block's coefficients of the concrete (α_cc, α_ct,
#                                      v_min), which are no partial factors; its γc is refused
#                                      (gamma_c[), except where the annex's own design value v_min
#                                      is turned back with the annex's own γc (the line names v_min)
#       NAD_Has_German_EC3_Rules       whether the German annex's own material rules hold;
#   - the process's code edition and its factors outside the annex: Current_Code_Edition,
#     Set_Code_Edition, Refresh_Safety_Factors;
#   - the road of the run: Refresh_Mode (whether input errors are said in boxes travels in the
#     context's `messages`, so that a batch run's standard error holds no box).
# A new read of the annex from a check is refused until it is put into the context, or allowed here
# with its reason.
#
# Usage: scripts/check-context-reads.sh [TREE]   (TREE: the source tree, default the one holding this script)
# Exit 0 when no such line is found; 1 with one line per read ("FILE:LINE: reads NAME, which the check
# context holds").
set -euo pipefail

tree=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$tree"
[[ -d src/checks ]] || exit 0

grep -rnE --include='*.h' --include='*.cpp' '' src/checks | LC_ALL=C sort -t: -k1,1 -k2,2n | awk '
    BEGIN {
        split("NAD_EC2_Block NAD_Get_EC2 NAD_Has_German_EC3_Rules", list, " ")
        for (i in list) allowed[list[i]] = 1
        split("Current_Code_Edition Set_Code_Edition Refresh_Safety_Factors Refresh_Mode", list, " ")
        for (i in list) process[list[i]] = 1
    }
    {
        # FILE:LINE:TEXT, the text without its line comment and its string literals.
        file = $0; sub(/:.*/, "", file)
        rest = substr($0, length(file) + 2)
        line = rest; sub(/:.*/, "", line)
        text = substr(rest, length(line) + 2)
        sub(/\/\/.*/, "", text)
        gsub(/"([^"\\]|\\.)*"/, "\"\"", text)
        # Every name of the line, in its order.
        rest = text
        while (match(rest, /[A-Za-z_][A-Za-z0-9_]*/)) {
            name = substr(rest, RSTART, RLENGTH)
            rest = substr(rest, RSTART + RLENGTH)
            if ((index(name, "NAD") && !(name in allowed)) || (name in process)) {
                printf "%s:%s: reads %s, which the check context holds\n", file, line, name
                found = 1
            }
        }
        if (index(text, "gamma_c[") && !index(text, "v_min")) {
            printf "%s:%s: reads gamma_c of the annex, which the check context holds\n", file, line
            found = 1
        }
    }
    END { exit found ? 1 : 0 }'

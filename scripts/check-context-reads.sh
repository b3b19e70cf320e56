#!/usr/bin/env bash
# The checks take the code edition and the partial factors from their check context and from nowhere
# else (Check_Context, filled once per run by Position_Check_Context): a check that read the edition
# of the process or a factor of the active annex would compute other rules than the position's
# whenever the two differ. This check refuses, in every file under src/checks, a line of code (its
# comment aside) that names
#   - the process's code edition: Current_Code_Edition, Set_Code_Edition, NAD_Get_Code_Edition;
#   - the annex's partial factors: Fill_Safety_Factors_From_NAD, Refresh_Safety_Factors,
#     Get_Gamma_M_Ser_From_NAD, Get_Gamma_M_Fi_From_NAD, and γc of the EN 1992 block (gamma_c[),
#     except where the annex's own design value v_min is turned back into its characteristic value
#     with the annex's own γc (the line names v_min as well);
#   - the road of the run: Refresh_Mode (whether input errors are said in boxes travels in the
#     context's `messages`, so that a batch run's standard error holds no box).
#
# Usage: scripts/check-context-reads.sh [TREE]   (TREE: the source tree, default the one holding this script)
# Exit 0 when no such line is found; 1 with one line per read ("FILE:LINE: reads NAME, which the check
# context holds").
set -euo pipefail

tree=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$tree"
[[ -d src/checks ]] || exit 0

grep -rnE --include='*.h' --include='*.cpp' '' src/checks | LC_ALL=C sort -t: -k1,1 -k2,2n | awk '
    {
        # FILE:LINE:TEXT, the text without its line comment.
        file = $0; sub(/:.*/, "", file)
        rest = substr($0, length(file) + 2)
        line = rest; sub(/:.*/, "", line)
        text = substr(rest, length(line) + 2)
        sub(/\/\/.*/, "", text)
        n = split("Current_Code_Edition Set_Code_Edition NAD_Get_Code_Edition Fill_Safety_Factors_From_NAD " \
                  "Refresh_Safety_Factors Get_Gamma_M_Ser_From_NAD Get_Gamma_M_Fi_From_NAD Refresh_Mode", names, " ")
        for (i = 1; i <= n; i++)
            if (match(text, "(^|[^A-Za-z0-9_])" names[i] "([^A-Za-z0-9_]|$)")) {
                printf "%s:%s: reads %s, which the check context holds\n", file, line, names[i]
                found = 1
            }
        if (index(text, "gamma_c[") && !index(text, "v_min")) {
            printf "%s:%s: reads gamma_c of the annex, which the check context holds\n", file, line
            found = 1
        }
    }
    END { exit found ? 1 : 0 }'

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
#     context's `messages`, so that a batch run's standard error holds no box);
#   - a function of the material floor that reads the active annex (its γc passes through
#     Get_EC2_Gamma_C and Compute_EC2_Fcd): every function of src/material that calls the annex
#     (a name holding "NAD" followed by "("), that names a variable of its file which such a function
#     fills (the EN 1992 factors' cache), or that calls such a function. The material floor's readers
#     are found anew on every run, so that a new one is refused without a list to keep.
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

# The functions of the material floor that read the annex, separated by spaces.
material_readers() {
    local files=()
    [[ -d src/material ]] && mapfile -t files < <(find src/material -name '*.cpp' | LC_ALL=C sort)
    [[ ${#files[@]} -gt 0 ]] || return 0
    awk '
        FNR == 1 { depth = 0; top = 0; current = ""; started = 0 }
        {
            text = $0
            gsub(/"([^"\\]|\\.)*"/, "\"\"", text)
            gsub(/\047([^\047\\]|\\.)*\047/, "0", text)
            sub(/\/\/.*/, "", text)
            # At file scope (namespaces aside): a function head names its function, a definition of
            # a variable (no constant) its variable.
            if (depth == 0 && current == "" && text ~ /^[A-Za-z_]/ &&
                text !~ /^(namespace|using|struct|enum|class|union|template|typedef|static_assert|extern)[^A-Za-z0-9_]/) {
                paren = match(text, /[A-Za-z_][A-Za-z0-9_]*[ \t]*\(/)
                name = paren ? substr(text, RSTART, RLENGTH) : ""
                sub(/[ \t]*\($/, "", name)
                equals = index(text, "=")
                if (paren && (!equals || RSTART < equals) && text !~ /;[ \t]*$/) {
                    current = name
                    started = 0
                } else if (text !~ /(^|[^A-Za-z0-9_])(constexpr|const)[^A-Za-z0-9_]/ &&
                           match(text, /[A-Za-z_][A-Za-z0-9_]*[ \t]*(=|;|\{|\[)/)) {
                    variable = substr(text, RSTART, RLENGTH)
                    sub(/[ \t]*(=|;|\{|\[)$/, "", variable)
                    file_variable[FILENAME, variable] = 1
                }
            }
            if (current != "") body[current] = body[current] " " text
            # Braces of a namespace do not count.
            for (k = 1; k <= length(text); ++k) {
                c = substr(text, k, 1)
                if (c == "{") {
                    kind[++top] = text ~ /^[ \t]*(inline[ \t]+)?namespace([^A-Za-z0-9_]|$)/ ? "n" : "b"
                    if (kind[top] == "b") { ++depth; started = 1 }
                } else if (c == "}" && top > 0) {
                    if (kind[top--] == "b") --depth
                }
            }
            if (current != "") {
                file_of[current] = FILENAME
                if (started && depth == 0) current = ""
            }
        }
        END {
            # Each function that calls the annex, and the variables of its file that it names.
            for (f in body) {
                if (body[f] !~ /NAD[A-Za-z0-9_]*[ \t]*\(/) continue
                reader[f] = 1
                rest = body[f]
                while (match(rest, /[A-Za-z_][A-Za-z0-9_]*/)) {
                    name = substr(rest, RSTART, RLENGTH)
                    rest = substr(rest, RSTART + RLENGTH)
                    if ((file_of[f], name) in file_variable) state[file_of[f], name] = 1
                }
            }
            # Each function that names such a variable of its file or calls a reader, until none is added.
            do {
                added = 0
                for (f in body) {
                    if (f in reader) continue
                    rest = body[f]
                    while (match(rest, /[A-Za-z_][A-Za-z0-9_]*/)) {
                        name = substr(rest, RSTART, RLENGTH)
                        rest = substr(rest, RSTART + RLENGTH)
                        if (((file_of[f], name) in state) || (name in reader && name != f)) {
                            reader[f] = 1
                            added = 1
                            break
                        }
                    }
                }
            } while (added)
            for (f in reader) printf "%s ", f
        }' "${files[@]}"
}

grep -rnE --include='*.h' --include='*.cpp' '' src/checks | LC_ALL=C sort -t: -k1,1 -k2,2n | awk -v material="$(material_readers)" '
    BEGIN {
        split("NAD_EC2_Block NAD_Get_EC2 NAD_Has_German_EC3_Rules", list, " ")
        for (i in list) allowed[list[i]] = 1
        split("Current_Code_Edition Set_Code_Edition Refresh_Safety_Factors Refresh_Mode", list, " ")
        for (i in list) process[list[i]] = 1
        split(material, list, " ")
        for (i in list) material_reader[list[i]] = 1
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
            } else if (name in material_reader) {
                printf "%s:%s: reads %s of the material floor, which reads the annex; the check context holds its values\n", file, line, name
                found = 1
            }
        }
        if (index(text, "gamma_c[") && !index(text, "v_min")) {
            printf "%s:%s: reads gamma_c of the annex, which the check context holds\n", file, line
            found = 1
        }
    }
    END { exit found ? 1 : 0 }'

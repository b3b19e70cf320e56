#!/usr/bin/env bash
# The check of the context reads on two small trees: one whose checks read the process's code edition,
# the road of the run and the annex in every form the check refuses (a partial factor of any block of
# the active annex among them, as a check of the T-stub in tension might read γ_M7), beside the reads
# it allows (the context, comments and texts, the concrete coefficients of the EN 1992 block, the
# annex's own v_min turned back with its own γc, the German material rules, another floor), which must
# fail naming each refused read and nothing else; and the same tree without them, which must pass.
set -uo pipefail
check=${1:?usage: check_context_reads_test.sh PATH/TO/check-context-reads.sh}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

allowed='const bool late = Edition_2025(C.context.edition);
const double gamma = Context_Gamma(C.context, Gamma_M2) / C.context.gamma_c;
// Current_Code_Edition is the pages'"'"', never read here (a comment)
const double v = ec2->gamma_c[0] * ec2->v_min;
const NAD_EC2_Block* ec2 = NAD_Get_EC2();
const bool na_de = NAD_Has_German_EC3_Rules();
const char* text = "NAD_Get_EC3 is named in a text only";
'
refused='if (Current_Code_Edition == Code_Edition_2025) return;
Set_Code_Edition(1);
const int e = NAD_Get_Code_Edition();   // Edition_2025(C.context.edition) would be right
Refresh_Safety_Factors(&factors);
Fill_Safety_Factors_From_NAD(0, values);
const double a = Get_Gamma_M_Ser_From_NAD() + Get_Gamma_M_Fi_From_NAD();
const double gamma_c = NAD_Get_EC2()->gamma_c[0];
const double gamma_M7 = NAD_Get_EC3()->ec3_8.gamma_M7;
const NAD_EC3_Block* ec3 = NAD_Get_EC3(); if (Is_NAD_Active(1)) return;
Check_Bolt_Input(&C, stream, Refresh_Mode ? 0 : 1);
'

make_tree() {
    local root=$1 checks=$2
    mkdir -p "$root/src/checks" "$root/src/pages"
    printf '%s' "$checks" > "$root/src/checks/bolt.cpp"
    printf '%s' "$allowed" > "$root/src/checks/weld.h"
    # The pages show the process's edition: no check of theirs.
    printf 'Current_Code_Edition = 1;\n' > "$root/src/pages/form.cpp"
}
make_tree "$scratch/bad" "$allowed$refused"
make_tree "$scratch/good" "$allowed"

expected='src/checks/bolt.cpp:8: reads Current_Code_Edition, which the check context holds
src/checks/bolt.cpp:9: reads Set_Code_Edition, which the check context holds
src/checks/bolt.cpp:10: reads NAD_Get_Code_Edition, which the check context holds
src/checks/bolt.cpp:11: reads Refresh_Safety_Factors, which the check context holds
src/checks/bolt.cpp:12: reads Fill_Safety_Factors_From_NAD, which the check context holds
src/checks/bolt.cpp:13: reads Get_Gamma_M_Ser_From_NAD, which the check context holds
src/checks/bolt.cpp:13: reads Get_Gamma_M_Fi_From_NAD, which the check context holds
src/checks/bolt.cpp:14: reads gamma_c of the annex, which the check context holds
src/checks/bolt.cpp:15: reads NAD_Get_EC3, which the check context holds
src/checks/bolt.cpp:16: reads NAD_EC3_Block, which the check context holds
src/checks/bolt.cpp:16: reads NAD_Get_EC3, which the check context holds
src/checks/bolt.cpp:16: reads Is_NAD_Active, which the check context holds
src/checks/bolt.cpp:17: reads Refresh_Mode, which the check context holds'

output=$(bash "$check" "$scratch/bad"); status=$?
if [[ $status -ne 1 || "$output" != "$expected" ]]; then
    echo "tree with refused reads: exit $status (expected 1), output:"; echo "$output"
    echo "expected:"; echo "$expected"
    failed=1
fi

output=$(bash "$check" "$scratch/good"); status=$?
if [[ $status -ne 0 || -n "$output" ]]; then
    echo "clean tree: exit $status (expected 0), output:"; echo "$output"
    failed=1
fi

exit $failed

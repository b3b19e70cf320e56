#!/usr/bin/env bash
# The check of the context reads on two small trees: one whose checks read the process's code edition,
# the road of the run and the annex in every form the check refuses (a partial factor of any block of
# the active annex among them, as a check of the T-stub in tension might read γ_M7, and γc read through
# the material floor: its cache of the annex's factors, the design strength computed with it, the
# loading of the cache), beside the reads it allows (the context, comments and texts, the concrete
# coefficients of the EN 1992 block, the annex's own v_min turned back with its own γc, the German
# material rules, a function of the material floor that reads no annex, another floor), which must
# fail naming each refused read and nothing else; and the same tree without them, which must pass.
set -uo pipefail
check=${1:?usage: check_context_reads_test.sh PATH/TO/check-context-reads.sh}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
# shellcheck source=scratch_tree_check.sh
source "$(dirname "$0")/scratch_tree_check.sh"

allowed='const bool late = Edition_2025(C.context.edition);
const double gamma = Context_Gamma(C.context, Gamma_M2) / C.context.gamma_c;
// Current_Code_Edition is the pages'"'"', never read here (a comment)
const double v = ec2->gamma_c[0] * ec2->v_min;
const NAD_EC2_Block* ec2 = NAD_Get_EC2();
const bool na_de = NAD_Has_German_EC3_Rules();
const char* text = "NAD_Get_EC3 is named in a text only";
const double gamma_s = Get_Steel_Gamma_S(0) * Compute_Beta_Cc(28.0, 1);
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
const double gamma_c = Get_EC2_Gamma_C(0);
const double f_cd = Compute_EC2_Fcd(T.f_ck, 0);   // f_ck/γc of the active annex
if (!Load_EC2_Factors()) return;
'

# The material floor: a cache of the annex's factors, filled by a function that calls the annex and
# read by others, a function that calls one of those, and functions that read no annex.
material='namespace {
constexpr EC2_Factor_Cache Start_EC2_Cache{0, {1.0}, {1.0}};
}  // namespace

EC2_Factor_Cache ec2_cache = Start_EC2_Cache;

double Get_Steel_Gamma_S(int situation) { return situation == 1 ? 1.0 : 1.15; }

const NAD_EC2_Block* Load_EC2_Factors() {
    const NAD_EC2_Block* b = NAD_Get_EC2();
    for (int k = 0; k < 5; ++k) {
        ec2_cache.gamma_c[k] = b->gamma_c[k];
    }
    return b;
}

double Get_EC2_Gamma_C(int index) { return index >= 0 && index < 5 ? ec2_cache.gamma_c[index] : 1.0; }

double Compute_EC2_Fcd(double f_ck,
                       int index) {
    Load_EC2_Factors();
    return f_ck / Get_EC2_Gamma_C(index);
}

double Compute_Beta_Cc(double t, int cement) {
    const char* brace = "{";
    return t > 0.0 ? 1.0 : 0.5;
}
'

make_tree() {
    local root=$1 checks=$2
    mkdir -p "$root/src/checks" "$root/src/pages" "$root/src/material"
    printf '%s' "$checks" > "$root/src/checks/bolt.cpp"
    printf '%s' "$allowed" > "$root/src/checks/weld.h"
    printf '%s' "$material" > "$root/src/material/material_records.cpp"
    # The pages show the process's edition: no check of theirs.
    printf 'Current_Code_Edition = 1;\n' > "$root/src/pages/form.cpp"
}
make_tree "$scratch/bad" "$allowed$refused"
make_tree "$scratch/good" "$allowed"

expected='src/checks/bolt.cpp:9: reads Current_Code_Edition, which the check context holds
src/checks/bolt.cpp:10: reads Set_Code_Edition, which the check context holds
src/checks/bolt.cpp:11: reads NAD_Get_Code_Edition, which the check context holds
src/checks/bolt.cpp:12: reads Refresh_Safety_Factors, which the check context holds
src/checks/bolt.cpp:13: reads Fill_Safety_Factors_From_NAD, which the check context holds
src/checks/bolt.cpp:14: reads Get_Gamma_M_Ser_From_NAD, which the check context holds
src/checks/bolt.cpp:14: reads Get_Gamma_M_Fi_From_NAD, which the check context holds
src/checks/bolt.cpp:15: reads gamma_c of the annex, which the check context holds
src/checks/bolt.cpp:16: reads NAD_Get_EC3, which the check context holds
src/checks/bolt.cpp:17: reads NAD_EC3_Block, which the check context holds
src/checks/bolt.cpp:17: reads NAD_Get_EC3, which the check context holds
src/checks/bolt.cpp:17: reads Is_NAD_Active, which the check context holds
src/checks/bolt.cpp:18: reads Refresh_Mode, which the check context holds
src/checks/bolt.cpp:19: reads Get_EC2_Gamma_C of the material floor, which reads the annex; the check context holds its values
src/checks/bolt.cpp:20: reads Compute_EC2_Fcd of the material floor, which reads the annex; the check context holds its values
src/checks/bolt.cpp:21: reads Load_EC2_Factors of the material floor, which reads the annex; the check context holds its values'

Expect_Refused_And_Clean "$check" "$scratch/bad" "$scratch/good" "$expected" "refused reads"

exit $failed

#!/usr/bin/env bash
# The check of the bare load zero on two small trees: one whose checks compare loads and lengths with
# a bare 0.001 in every form the check refuses (a load against it and against its negative, a length
# within it of a limit, a resistance, the literal spelt .001, 0.0010 and 1e-3, an entry of a table),
# beside what it allows (the named constants and their definitions, a unit scale multiplied either
# way, comments and texts, larger and smaller numbers that merely hold the digits, another floor),
# which must fail naming each refused literal and nothing else; and the same tree without them, which
# must pass.
set -uo pipefail
check=${1:?usage: check_named_tolerances_test.sh PATH/TO/check-named-tolerances.sh}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
# shellcheck source=scratch_tree_check.sh
source "$(dirname "$0")/scratch_tree_check.sh"

allowed='constexpr double Length_Tolerance = 0.001;   // mm
inline constexpr double Negative_Resistance = -0.001;
if (C.F_t_Ed > Load_Zero && t > Length_Tolerance) return;
OLI_Printf(stream, "%.1lf kN", C.F_v_Ed * 0.001);
const double kN = 0.001 * C.F_v_Ed;
// a load at or below 0.001 N counts as none (a comment)
const char* text = "F > 0.001 is named in a text only";
const bool band = t > 40.001 || a < 0.0015 || U > 1.001 || f < 900.0010 || s > 0.01;
'
refused='if (C.F_t_Ed > 0.001) return;
if (F < -0.001) refuse();
const bool thin = t < t_min - 0.001;
if (R <= .001 || R >= 0.0010) return;
if (std::fabs(N) > 1e-3) line();
    0.001,
'

make_tree() {
    local root=$1 checks=$2
    mkdir -p "$root/src/checks" "$root/src/pages"
    printf '%s' "$checks" > "$root/src/checks/bolt.cpp"
    printf '%s' "$allowed" > "$root/src/checks/weld.h"
    # The pages are no checks: no check of theirs.
    printf 'if (U > 0.001) show();\n' > "$root/src/pages/form.cpp"
}
make_tree "$scratch/bad" "$allowed$refused"
make_tree "$scratch/good" "$allowed"

expected='src/checks/bolt.cpp:9: compares with a bare 0.001: Load_Zero for a load, a named tolerance otherwise
src/checks/bolt.cpp:10: compares with a bare 0.001: Load_Zero for a load, a named tolerance otherwise
src/checks/bolt.cpp:11: compares with a bare 0.001: Load_Zero for a load, a named tolerance otherwise
src/checks/bolt.cpp:12: compares with a bare .001: Load_Zero for a load, a named tolerance otherwise
src/checks/bolt.cpp:12: compares with a bare 0.0010: Load_Zero for a load, a named tolerance otherwise
src/checks/bolt.cpp:13: compares with a bare 1e-3: Load_Zero for a load, a named tolerance otherwise
src/checks/bolt.cpp:14: compares with a bare 0.001: Load_Zero for a load, a named tolerance otherwise'

Expect_Refused_And_Clean "$check" "$scratch/bad" "$scratch/good" "$expected" "bare literals"

exit $failed

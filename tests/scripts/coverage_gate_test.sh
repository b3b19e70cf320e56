#!/usr/bin/env bash
# The coverage gate on a small source of the checks, compiled with gcov's counts and run as the
# coverage build places it: the list that names each unreached line passes; a line unreached and not
# listed, a listed line that is reached and a listed line that is gone each fail, printed as an
# entry of the list; the list still holds when the lines have moved; an entry needs a reason of the
# legend; --update keeps the reasons and notes of the lines still unreached, and offers that of an
# edited line for the maintainer to confirm.
set -uo pipefail
report=${1:?usage: coverage_gate_test.sh PATH/TO/coverage-report.sh [C++ COMPILER]}
compiler=${2:-g++}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
objects=$scratch/build/CMakeFiles/basis_checks.dir/src/checks
source=$scratch/src/checks/demo.cpp
mkdir -p "$scratch/src/checks"

# The demo: Clamp is walked on both sides of its branch; the second test of v == 7 in Twice_Checked is
# never true (the first is); in Count_Positive the lambda meets no number <= 0 and the cap is never
# hit; Unused never runs; Label builds strings, whose exception edges do not count.
demo_body='namespace {

int Clamp(int v) {
    if (v < 0) return 0;
    return v;
}

}  // namespace

int Pick(int v) {
    if (v > 100) return 100;
    return v;
}

int Twice_Checked(int v) {
    if (v == 7) return 0;
    v = v * 2;
    if (v == 7) return 0;
    return v;
}

int Count_Positive(const std::vector<int>& values) {
    int n = 0;
    std::for_each(values.begin(), values.end(), [&](int x) {
        if (x > 0)   ++n;
    });
    if (n > 1000) return 1000;
    return n;
}

int Unused(int v) {
    if (v) return 1;
    return 0;
}

std::string Label(int v) {
    std::string s = "v";
    s += std::to_string(v);
    return s;
}

volatile int sink;

int main() {
    sink = Clamp(-1) + Clamp(1) + Pick(1) + Twice_Checked(7) + Twice_Checked(1) + Count_Positive({1, 2})
           + static_cast<int>(Label(3).size());
}
'
includes='#include <algorithm>
#include <string>
#include <vector>
'

# Compiles SOURCE TEXT as src/checks/demo.cpp into the layout of a coverage build and runs it once.
measure() {
    rm -rf "$scratch/build"
    mkdir -p "$objects"
    printf '%s' "$1" > "$source"
    (cd "$scratch/build" &&
     "$compiler" --coverage -O0 -c "$source" -o "$objects/demo.cpp.o" &&
     "$compiler" --coverage "$objects/demo.cpp.o" -o demo && ./demo) ||
        { echo "the demo does not build or run"; exit 1; }
}

legend='# The demo list.
N = no input reaches it
T = a test of another program walks it
'
unused_entry='?    demo.cpp  Unused  if (v) return 1;'
entries='N    demo.cpp  Pick  if (v > 100) return 100;
N    demo.cpp  Twice_Checked#2  if (v == 7) return 0;
T    demo.cpp  Count_Positive  if (x > 0) ++n;
N    demo.cpp  Count_Positive  if (n > 1000) return 1000;
'
listed="${legend}
${entries}${unused_entry/\?   /T   }
"

# Runs the gate on LIST TEXT; sets status and output.
gate() {
    printf '%s' "$1" > "$scratch/list.txt"
    output=$(bash "$report" --list "$scratch/list.txt" "$scratch/build" 2>&1); status=$?
}

# expect NAME STATUS EXPECTED-LINES: the gate ended with STATUS and printed exactly these lines
# after the count of the file.
expect() {
    local name=$1 want_status=$2 want=$3 got
    got=$(printf '%s\n' "$output" | sed 1d)
    if [[ $status -ne $want_status || "$got" != "$want" ]]; then
        echo "$name: exit $status (expected $want_status), output:"; echo "$output"
        echo "expected after the first line:"; echo "$want"
        failed=1
    fi
}

line_of() { grep -n -F -- "$1" "$source" | sed -n "${2:-1}p" | cut -d: -f1; }

measure "$includes
$demo_body"
gate "$listed"
expect "every unreached line listed" 0 \
"make coverage: every unreached line is listed in $scratch/list.txt with its reason, and every listed line is unreached"
if [[ $(printf '%s\n' "$output" | head -1) != "src/checks/demo.cpp: 13 of 19 branches reached, 5 lines unreached" ]]; then
    echo "count of the demo: $(printf '%s\n' "$output" | head -1)"; failed=1
fi

gate "${legend}
${entries}"
expect "an unreached line not listed" 1 "
Unreached, not in $scratch/list.txt (walk it by a test, or add the entry with its reason in place of \"?\"):
# demo.cpp:$(line_of 'if (v) return 1;'), 2 of 2 branches not reached
$unused_entry

make coverage: 1 disagreement between the measurement and $scratch/list.txt"

gate "${listed}N    demo.cpp  Clamp  if (v < 0) return 0;
N    demo.cpp  Twice_Checked  if (v == 7) return 0;
N    demo.cpp  Pick  if (v > 1000) return 100;
"
expect "listed lines reached or gone" 1 "
In the list, but every branch of its line is reached now (remove the entry):
N    demo.cpp  Clamp  if (v < 0) return 0;
N    demo.cpp  Twice_Checked  if (v == 7) return 0;

In the list, but no longer in the source (remove the entry, or name the line anew):
N    demo.cpp  Pick  if (v > 1000) return 100;

make coverage: 3 disagreements between the measurement and $scratch/list.txt"

gate "${legend}
${entries}${unused_entry}
"
expect "an entry without a reason" 1 "
In the list without a reason of its legend:
$unused_entry

make coverage: 1 disagreement between the measurement and $scratch/list.txt"

gate "${legend}
${entries}N    demo.cpp  Pick
N   demo.cpp  Pick  if (v > 100) return 100;
${unused_entry/\?   /T   }
"
expect "lines that are no entry" 1 "
Lines of the list that are no entry (CODE  FILE  FUNCTION  TEXT):
9: N    demo.cpp  Pick

Entries named twice (keep one):
N   demo.cpp  Pick  if (v > 100) return 100;

make coverage: 2 disagreements between the measurement and $scratch/list.txt"

# --update on a list with a note, a reached entry and the unused line missing: the note and the
# reasons stay, the reached entry goes, the new line comes with "?"; a broken list is left alone.
printf '%s' "${legend}
N    demo.cpp  Clamp  if (v < 0) return 0;
${entries/Pick  if (v > 100) return 100;/Pick  if (v > 100) return 100;
     (the pick is capped in the caller)}" > "$scratch/list.txt"
output=$(bash "$report" --update --list "$scratch/list.txt" "$scratch/build" 2>&1); status=$?
written=$(cat "$scratch/list.txt")
want="${legend}
N    demo.cpp  Pick  if (v > 100) return 100;
     (the pick is capped in the caller)
N    demo.cpp  Twice_Checked#2  if (v == 7) return 0;
T    demo.cpp  Count_Positive  if (x > 0) ++n;
N    demo.cpp  Count_Positive  if (n > 1000) return 1000;
$unused_entry"
if [[ $status -ne 0 || "$written" != "$want" ]] || ! grep -q -F -x "N    demo.cpp  Clamp  if (v < 0) return 0;" <<< "$output"; then
    echo "update: exit $status, output:"; echo "$output"; echo "list written:"; echo "$written"
    echo "list expected:"; echo "$want"
    failed=1
fi
printf 'N  demo.cpp  Pick\n' >> "$scratch/list.txt"
before=$(cat "$scratch/list.txt")
bash "$report" --update --list "$scratch/list.txt" "$scratch/build" >/dev/null 2>&1; status=$?
if [[ $status -ne 1 || "$(cat "$scratch/list.txt")" != "$before" ]]; then
    echo "update of a broken list: exit $status (expected 1), the list changed or not:"; cat "$scratch/list.txt"
    failed=1
fi

# The same lines moved: a function and comments above them, blank lines inside; the list holds.
measure "$includes
// Lines added above every function of the demo move each of its lines.
int Added_Above(int v) {
    if (v > 3) return 3;

    return v;
}

$(printf '%s' "$demo_body" | sed 's/^    v = v \* 2;$/\n    v = v * 2;\n/')
const int Added_At_Start = Added_Above(4) + Added_Above(1);
"
gate "$listed"
expect "moved lines" 0 \
"make coverage: every unreached line is listed in $scratch/list.txt with its reason, and every listed line is unreached"

# A listed line edited (its text no longer in the source): --update writes the edited line with the
# reason and note of the entry it most likely replaces, behind a "?", which the gate refuses until the
# maintainer drops it.
measure "$includes
$(printf '%s' "$demo_body" | sed 's/if (n > 1000) return 1000;/if (n > 5000) return 5000;/')"
printf '%s' "${listed/Count_Positive  if (n > 1000) return 1000;/Count_Positive  if (n > 1000) return 1000;
     (the count stays far below)}" > "$scratch/list.txt"
output=$(bash "$report" --update --list "$scratch/list.txt" "$scratch/build" 2>&1); status=$?
edited='?N   demo.cpp  Count_Positive  if (n > 5000) return 5000;
     (the count stays far below)'
if [[ $status -ne 0 ]] || ! grep -q -F -x -- "$edited" "$scratch/list.txt" ||
   ! grep -q -F -x -- "#   in place of: N    demo.cpp  Count_Positive  if (n > 1000) return 1000;" <<< "$output" ||
   grep -q -F "Left out" <<< "$output"; then
    echo "update of an edited line: exit $status, output:"; echo "$output"; echo "list written:"; cat "$scratch/list.txt"
    failed=1
fi
gate "$(cat "$scratch/list.txt")"
expect "an edited line before its reason is confirmed" 1 "
In the list without a reason of its legend:
?N   demo.cpp  Count_Positive  if (n > 5000) return 5000;

make coverage: 1 disagreement between the measurement and $scratch/list.txt"
gate "$(sed 's/^?N   /N    /' "$scratch/list.txt")"
expect "an edited line with its reason confirmed" 0 \
"make coverage: every unreached line is listed in $scratch/list.txt with its reason, and every listed line is unreached"

exit $failed

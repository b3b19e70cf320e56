# Sourced by the fixture tests of the source checks: the check run on a scratch tree that holds the
# lines it refuses must exit 1 and name exactly those, and on the same tree without them exit 0
# without a word. Sets failed=1 and says what differs otherwise.
#
# Usage: Expect_Refused_And_Clean CHECK BAD_TREE GOOD_TREE EXPECTED WHAT
Expect_Refused_And_Clean() {
    local check=$1 bad=$2 good=$3 expected=$4 what=$5 output status
    output=$(bash "$check" "$bad"); status=$?
    if [[ $status -ne 1 || "$output" != "$expected" ]]; then
        echo "tree with $what: exit $status (expected 1), output:"; echo "$output"
        echo "expected:"; echo "$expected"
        failed=1
    fi
    output=$(bash "$check" "$good"); status=$?
    if [[ $status -ne 0 || -n "$output" ]]; then
        echo "clean tree: exit $status (expected 0), output:"; echo "$output"
        failed=1
    fi
}

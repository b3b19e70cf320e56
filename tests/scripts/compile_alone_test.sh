#!/usr/bin/env bash
# The compile-alone script on a small project whose test program compiles two files to a unit and
# has a precompiled header of <vector>: the build passes, though b_test.cpp takes <vector> and a
# helper from a_test.cpp before it in its unit and c_test.cpp takes <vector> from the precompiled
# header alone. The script names those two and passes a_test.cpp, on every file of the units, on files
# given by name, and on the files changed since the last commit; a file of no unit it names as such.
set -uo pipefail
script=$(realpath "${1:?usage: compile_alone_test.sh PATH/TO/compile-alone.sh [C++ COMPILER]}")
compiler=${2:-g++}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
src=$scratch/src
tree=$scratch/build
mkdir -p "$src/tests"

cat > "$src/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.20)
project(alone LANGUAGES CXX)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
add_executable(unit_tests tests/a_test.cpp tests/b_test.cpp tests/c_test.cpp tests/main.cpp)
set_target_properties(unit_tests PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 2)
target_precompile_headers(unit_tests PRIVATE <vector>)
add_library(support OBJECT tests/support.cpp)
CMAKE
cat > "$src/tests/a_test.cpp" <<'CPP'
#include <vector>
namespace {
int Doubled(int x) { return 2 * x; }
}  // namespace
int A_Total() { std::vector<int> v{1, 2}; return Doubled(v[0] + v[1]); }
CPP
cat > "$src/tests/b_test.cpp" <<'CPP'
int B_Total() { std::vector<int> v{3}; return Doubled(v[0]); }
CPP
cat > "$src/tests/c_test.cpp" <<'CPP'
int C_Total() { std::vector<int> v{4}; return v[0]; }
CPP
cat > "$src/tests/main.cpp" <<'CPP'
int A_Total();
int B_Total();
int C_Total();
int main() { return A_Total() + B_Total() + C_Total() == 16 ? 0 : 1; }
CPP
echo 'int Support() { return 1; }' > "$src/tests/support.cpp"

# The premise: the units build and the program runs.
if ! cmake -S "$src" -B "$tree" -DCMAKE_CXX_COMPILER="$compiler" >"$scratch/configure.log" 2>&1 ||
   ! cmake --build "$tree" >"$scratch/build.log" 2>&1 || ! "$tree/unit_tests"; then
    echo "the fixture project does not build:"; cat "$scratch/configure.log" "$scratch/build.log"
    exit 1
fi

# Runs the script; compares its exit code and the lines it starts with "compile-alone:" (the
# compiler's own messages between them vary with its version).
expect() {
    local what=$1 status_expected=$2 lines_expected=$3 output status
    shift 3
    output=$(cd "$src" && JOBS=2 bash "$script" "$@" 2>&1); status=$?
    if [[ $status -ne $status_expected || "$(grep '^compile-alone:' <<<"$output")" != "$lines_expected" ]]; then
        echo "$what: exit $status (expected $status_expected), output:"; echo "$output"
        echo "expected lines:"; echo "$lines_expected"
        failed=1
    fi
    if [[ $status_expected -eq 1 ]] && ! grep -q "error: .*vector" <<<"$output"; then
        echo "$what: the compiler's message on the missing <vector> is not shown:"; echo "$output"
        failed=1
    fi
}

expect "every file of the units" 1 "compile-alone: tests/b_test.cpp does not compile alone:
compile-alone: tests/c_test.cpp does not compile alone:
compile-alone: 2 of 4 test files compile alone" "$tree" all
expect "a file given by name, from the source folder" 0 "compile-alone: 1 of 1 test files compile alone" \
    "$tree" tests/a_test.cpp
expect "a file given by its absolute path" 1 "compile-alone: tests/c_test.cpp does not compile alone:
compile-alone: 0 of 1 test files compile alone" "$tree" "$src/tests/c_test.cpp"
expect "a file of no unit" 0 "compile-alone: tests/support.cpp is in no unit (the build compiles it alone)
compile-alone: 0 of 0 test files compile alone" "$tree" tests/support.cpp

# The files changed since the last commit: an edited one and a new one beside the committed ones.
git -C "$src" init -q && git -C "$src" add -A && git -C "$src" -c user.name=t -c user.email=t@t commit -qm fixture
expect "no file changed" 0 "compile-alone: no test file changed since the last commit" "$tree"
echo '// edited' >> "$src/tests/b_test.cpp"
expect "an edited file" 1 "compile-alone: tests/b_test.cpp does not compile alone:
compile-alone: 0 of 1 test files compile alone" "$tree"
git -C "$src" checkout -q tests/b_test.cpp
echo '// edited' >> "$src/tests/a_test.cpp"
echo 'int D_Total() { return 0; }' > "$src/tests/d_test.cpp"
expect "an edited file and a new one, which no unit holds yet" 0 "compile-alone: tests/d_test.cpp is in no unit (the build compiles it alone)
compile-alone: 1 of 1 test files compile alone" "$tree"

# A folder that is no configured tree.
output=$(bash "$script" "$scratch" 2>&1); status=$?
if [[ $status -ne 2 ]]; then
    echo "no tree: exit $status (expected 2): $output"
    failed=1
fi

exit $failed

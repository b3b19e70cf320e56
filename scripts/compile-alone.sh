#!/usr/bin/env bash
# Compiles test files each alone, as a unit of its own with the flags of its test program. The build
# compiles the test files eight to a unit (CMake's unity build): a file that lacks an include, or
# uses a helper or a namespace alias of another test file, still builds when a file before it in its
# unit brings them, and breaks once a new file regroups the units. Alone, it fails here.
#
# usage: scripts/compile-alone.sh TREE [FILE...]
#   TREE  a configured build tree (its compile_commands.json and unity sources)
#   FILE  test files (.cpp); none: the files under tests/ changed since the last commit (staged,
#         unstaged or new); "all": every test file that the tree compiles in a unit
# Each file is checked by the compiler's syntax pass (-fsyntax-only: parsing and the instantiation of
# templates, no code) without the test programs' precompiled header, whose standard headers would
# stand in for a missing include. JOBS files at a time (default: the processors). Exit 0 when every
# file compiles alone, 1 when one does not (its messages shown), 2 when the tree cannot be read.
set -uo pipefail
tree=$(cd "${1:?usage: compile-alone.sh TREE [FILE...]}" 2>/dev/null && pwd) || { echo "compile-alone: no build tree $1"; exit 2; }
shift
commands=$tree/compile_commands.json
if [[ ! -f $commands ]]; then
    echo "compile-alone: $commands is missing: configure the tree with CMake (CMAKE_EXPORT_COMPILE_COMMANDS)"
    exit 2
fi
source_root=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$tree/CMakeCache.txt")
shopt -s nullglob
units=("$tree"/CMakeFiles/*/Unity/*.cxx)

# The files, as absolute paths.
files=()
if [[ $# -eq 0 ]]; then
    while IFS= read -r f; do
        [[ -f $source_root/$f ]] && files+=("$source_root/$f")
    done < <(cd "$source_root" && { git diff --name-only HEAD -- tests; git ls-files --others --exclude-standard -- tests; } |
             grep '\.cpp$' | sort -u)
    if [[ ${#files[@]} -eq 0 ]]; then
        echo "compile-alone: no test file changed since the last commit"
        exit 0
    fi
elif [[ $1 == all ]]; then
    while IFS= read -r f; do files+=("$f"); done < <(sed -n 's/^#include "\(.*\)"$/\1/p' "${units[@]}" | sort -u)
else
    for f in "$@"; do
        if [[ -f $f ]]; then files+=("$(cd "$(dirname "$f")" && pwd)/$(basename "$f")")
        elif [[ -f $source_root/$f ]]; then files+=("$source_root/$f")
        else echo "compile-alone: no file $f"; exit 2
        fi
    done
fi

# The compile command of a unit source as the tree runs it (compile_commands.json holds each entry's
# "command" line before its "file" line, a string with JSON's escapes of quotes and backslashes).
unit_command() {
    awk -v unit="$1" '
        /^  "command": / { command = $0 }
        /^  "file": / && index($0, "\"" unit "\"") { print command; exit }' "$commands" |
        sed -e 's/^  "command": "//' -e 's/",$//' -e 's/\\"/"/g' -e 's/\\\\/\\/g'
}

# The syntax pass of one file with its unit's command: the unit's object and source replaced by the
# file, the precompiled header left out. Its messages go to LOG.
check_alone() {
    local file=$1 command=$2 log=$3
    command=$(sed -e 's/ -o [^ ]*/ /' -e 's/ -c [^ ]*/ /' -e 's/ -include [^ ]*cmake_pch\.hxx//g' \
                  -e 's/ -Winvalid-pch//g' -e 's/ -M[TF] [^ ]*//g' -e 's/ -MD / /g' <<<"$command")
    (cd "$tree" && eval "$command -fsyntax-only $(printf '%q' "$file")") >"$log" 2>&1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
jobs=${JOBS:-$(nproc)}
checked=0
declare -A command_of_unit
for file in "${files[@]}"; do
    unit=$(grep -lF "#include \"$file\"" "${units[@]}" /dev/null | head -1)
    if [[ -z $unit ]]; then
        echo "compile-alone: ${file#"$source_root"/} is in no unit (the build compiles it alone)"
        continue
    fi
    [[ -v command_of_unit[$unit] ]] || command_of_unit[$unit]=$(unit_command "$unit")
    if [[ -z ${command_of_unit[$unit]} ]]; then
        echo "compile-alone: no compile command of $unit in $commands"
        exit 2
    fi
    while [[ $(jobs -rp | wc -l) -ge $jobs ]]; do wait -n; done
    checked=$((checked + 1))
    log=$scratch/$checked.log
    { check_alone "$file" "${command_of_unit[$unit]}" "$log" || echo "${file#"$source_root"/}" > "$log.failed"; } &
done
wait

failed=0
for ((k = 1; k <= checked; ++k)); do
    [[ -f $scratch/$k.log.failed ]] || continue
    echo "compile-alone: $(cat "$scratch/$k.log.failed") does not compile alone:"
    cat "$scratch/$k.log"
    failed=$((failed + 1))
done
echo "compile-alone: $((checked - failed)) of $checked test files compile alone"
[[ $failed -eq 0 ]]

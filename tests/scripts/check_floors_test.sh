#!/usr/bin/env bash
# The floor check on two small trees of three floors (common < checks < pages): one whose lower
# floors climb by every way of writing an include, which must fail naming each climbing include and
# nothing else, and the same tree with those includes taken out, which must pass.
set -uo pipefail
check=${1:?usage: check_floors_test.sh PATH/TO/check-floors.sh}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# A tree: CMakeLists.txt with the floor list, one header per floor, and checks/bolt.cpp plus
# common/sub/deep.h holding the given include lines.
make_tree() {
    local root=$1 bolt_includes=$2 deep_includes=$3
    mkdir -p "$root/src/common/sub" "$root/src/checks" "$root/src/pages" "$root/src/programs"
    printf 'set(FLOORS common\n    checks pages)  # bottom to top\n' > "$root/CMakeLists.txt"
    echo '#pragma once' > "$root/src/common/text.h"
    echo '#pragma once' > "$root/src/checks/bolt.h"
    echo '#pragma once' > "$root/src/pages/window.h"
    printf '%b' "$bolt_includes" > "$root/src/checks/bolt.cpp"
    printf '%b' "$deep_includes" > "$root/src/common/sub/deep.h"
    # The entry points may include every floor.
    printf '#include "pages/window.h"\n#include "../pages/window.h"\n' > "$root/src/programs/main.cpp"
}

# Allowed: own floor beside and by root, lower floors by root, by "../", by "./../" and by a path that
# leaves the include root and comes back into it (floors/checks/../checks/common is the link to common).
clean_bolt='#include "bolt.h"\n#include "checks/bolt.h"\n#include "common/text.h"\n#include "../common/text.h"\n#include "./../common/sub/deep.h"\n#include <string>\n#include <../checks/common/text.h>\n'
clean_deep='#include "../text.h"\n#include "common/text.h"\n'
# Climbing: by root, beside, absolute; by an angle include through the pages' root (its link to the
# pages' folder), into the pages' root alone, through the link to its own folder and up, out of the
# include roots into the source tree, and beside out of src/ into the build folder's roots.
climbing_bolt="${clean_bolt}"'#include "pages/window.h"\n#include "../pages/window.h"\n  #  include "./../pages/window.h"\n#include "'"$scratch"'/bad/src/pages/window.h"\n#include <pages/window.h>\n// #include "../pages/window.h" (a comment)\n#include <../pages/pages/window.h>\n#include <../pages/window.h>\n#include <checks/../pages/window.h>\n#include <../../../src/pages/window.h>\n#include "../../build/floors/pages/pages/window.h"\n'
climbing_deep="${clean_deep}"'#include "../../checks/bolt.h"\n#include "../../../src/pages/window.h"\n'

make_tree "$scratch/bad" "$climbing_bolt" "$climbing_deep"
make_tree "$scratch/good" "$clean_bolt" "$clean_deep"

expected="src/checks/bolt.cpp:8: includes \"pages/window.h\" of floor pages above its floor checks
src/checks/bolt.cpp:9: includes \"../pages/window.h\" of floor pages above its floor checks
src/checks/bolt.cpp:10: includes \"./../pages/window.h\" of floor pages above its floor checks
src/checks/bolt.cpp:11: includes \"$scratch/bad/src/pages/window.h\" of floor pages above its floor checks
src/checks/bolt.cpp:12: includes \"pages/window.h\" of floor pages above its floor checks
src/checks/bolt.cpp:14: includes \"../pages/pages/window.h\" of floor pages above its floor checks
src/checks/bolt.cpp:15: includes \"../pages/window.h\" by way of the include root of floor pages above its floor checks
src/checks/bolt.cpp:16: includes \"checks/../pages/window.h\" of floor pages above its floor checks
src/checks/bolt.cpp:17: includes \"../../../src/pages/window.h\" by a path out of the include roots
src/checks/bolt.cpp:18: includes \"../../build/floors/pages/pages/window.h\" by a path out of src/
src/common/sub/deep.h:3: includes \"../../checks/bolt.h\" of floor checks above its floor common
src/common/sub/deep.h:4: includes \"../../../src/pages/window.h\" of floor pages above its floor common"

output=$("$check" "$scratch/bad"); status=$?
if [[ $status -ne 1 || "$output" != "$expected" ]]; then
    echo "climbing tree: exit $status (expected 1), output:"; echo "$output"
    echo "expected:"; echo "$expected"
    failed=1
fi

output=$("$check" "$scratch/good"); status=$?
if [[ $status -ne 0 || -n "$output" ]]; then
    echo "clean tree: exit $status (expected 0), output:"; echo "$output"
    failed=1
fi

# Without a floor list the check cannot judge and says so.
: > "$scratch/good/CMakeLists.txt"
"$check" "$scratch/good" 2>/dev/null; status=$?
if [[ $status -ne 2 ]]; then
    echo "tree without floor list: exit $status (expected 2)"
    failed=1
fi

exit $failed

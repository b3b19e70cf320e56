#!/usr/bin/env bash
# Compares the branches of the checks that no test reached, from the gcov data of a coverage build
# whose tests have run (make coverage), with the committed list of the lines that no test can or
# need reach, each with its reason (tests/checks/unreached_branches.txt).
#
# Usage: coverage-report.sh [--update] [--list FILE] BUILD
# Each file of src/checks gets a line "src/checks/x.cpp: N of M branches reached, K lines unreached".
# Then each disagreement between the measurement and the list, in the list's own format: a line with a
# branch not reached that the list does not name (a branch of a line that never ran counts as not
# reached), an entry whose line every branch of which is now reached or whose line is no longer in
# the source, and an entry without a reason of the list's legend. The exit status is 1 when there is
# any. With --update the list is written anew from the measurement instead: the entries still
# unreached keep their reason and their notes, those reached or gone are left out, and each new line
# gets the reason "?", which the maintainer replaces (the list is not accepted until then).
#
# An entry names a line by its file, the function it stands in (gcov's name without parameters and
# namespace; a lambda's line belongs to the function that holds the lambda) and its source text
# with the white space folded, with "#K" after the function for the K-th line of the same text in a
# function of that name (K >= 2). It does not name the line's number, so that it holds while lines
# come and go elsewhere.
#
# Branches of exceptions are not counted: the edge from a call to the handler that unwinds when the
# call throws ("(throw)" in gcov's output), and the branches inside the blocks that only that
# unwinding runs (gcov marks such a block "$$$$$" with --all-blocks), which destroy the temporaries
# that were built. The checks throw nothing and catch nothing; these edges are the compiler's, one or
# more on every call that builds or holds a std::string, and would bury the branches of the source.
# gcov's own text output is read (not lcov's tracefile), because lcov 1.16 keeps the exception
# edges of gcov's JSON output whatever its geninfo_no_exception_branch says.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
list=$top/tests/checks/unreached_branches.txt
update=0
while [[ $# -gt 1 ]]; do
  case $1 in
    --update) update=1; shift ;;
    --list) list=$2; shift 2 ;;
    *) break ;;
  esac
done
[[ $# -eq 1 && $1 != -* ]] || { echo "usage: coverage-report.sh [--update] [--list FILE] BUILD" >&2; exit 2; }
build=$(cd "$1" && pwd)
objects=$build/CMakeFiles/basis_checks.dir/src/checks
compgen -G "$objects/*.cpp.gcda" >/dev/null ||
  { echo "coverage-report.sh: no gcov data under $objects (run make coverage first)" >&2; exit 2; }
[[ -f $list ]] || { echo "coverage-report.sh: no list $list" >&2; exit 2; }
list=$(cd "$(dirname "$list")" && pwd)/$(basename "$list")
measured=$(mktemp)
trap 'rm -f "$measured" "$measured.list"' EXIT

# The measurement, one record a line, fields separated by tabs:
#   F  file  reached  all                       the branch count of a file
#   U  file  line  function  missed  count  text  a line with a branch not reached
#   S  file  function  text                     any line of the source (to tell a reached line from
#                                               one that is gone)
# gcov names the sources as the compiler saw them, relative to the build folder; --stdout keeps its
# files out of the build folder.
cd "$build"
for data in "$objects"/*.cpp.gcda; do
  gcov --stdout --all-blocks --branch-probabilities --branch-counts --demangled-names "$data" 2>/dev/null
done | awk -v build="$build/" '
  function fold(text) {
    gsub(/[ \t]+/, " ", text)
    sub(/^ /, "", text); sub(/ $/, "", text)
    return text
  }
  # "(anonymous namespace)::Derive_Bolt(Fastener&, int)" gives "Derive_Bolt"; "" for a lambda.
  function function_name(name) {
    sub(/^function /, "", name)
    sub(/ called [0-9]+ returned .*$/, "", name)
    if (name ~ /\{lambda\(/) return ""
    gsub(/\(anonymous namespace\)::/, "", name)
    sub(/\(.*$/, "", name)
    sub(/\[abi:[^]]*\]/, "", name)
    while (name ~ /<[^<>]*>/) gsub(/<[^<>]*>/, "", name)
    sub(/^.* /, "", name)
    return name
  }
  # Keys each line of the file by its function and text, K-th of its text in that function.
  function flush(   line, name, text, n) {
    if (file == "") return
    printf "F\t%s\t%d\t%d\n", file, total - open, total
    for (line = 1; line <= last; ++line) {
      text = fold(source[line])
      if (text == "") continue
      name = line in instance ? instance[line] : function_of[line]
      n = ++seen_text[name SUBSEP text]
      name = name (n > 1 ? "#" n : "")
      printf "S\t%s\t%s\t%s\n", file, name, text
      if (line in missed)
        printf "U\t%s\t%d\t%s\t%d\t%d\t%s\n", file, line, name, missed[line], count[line], text
    }
    delete missed; delete count; delete function_of; delete instance; delete seen_text; delete source
    file = ""
  }
  # "-: 0:Source:path" opens a source; only the files of src/checks are counted, each once (a header
  # is shown by every unit that includes it).
  /^ *-: *0:Source:/ {
    flush()
    path = substr($0, index($0, "Source:") + 7)
    if (path !~ /^\//) path = build path
    if (path ~ /\/src\/checks\/[^\/]*\.cpp$/ && !(path in seen)) {
      seen[path] = 1
      file = substr(path, match(path, /[^\/]*$/))
      total = 0; open = 0; exceptional = 0
      last = 0; current = ""; pending = ""; template = ""
      k = 0
      while ((getline text < path) > 0) source[++k] = text
      close(path)
    }
    next
  }
  file == "" { next }
  # "function NAME called ..." stands before the first line of a function; the lines that follow are
  # its own until the next, but for those of a lambda, which stay with the function that holds it.
  /^function / { name = function_name($0); if (name != "") pending = name; next }
  # "count: line: text" of a source line, "count: line-block n" of one of its blocks ("$$$$$": a block
  # that only an exception runs, never run). The lines of a template are shown once more for each
  # instance after the function, under the name of the instance: they belong to that function.
  /^ *[^ :]+: *[0-9]+:/ {
    split($0, f, ":"); at = f[2] + 0; exceptional = 0
    if (pending != "") { if (at > last) current = pending; else template = pending; pending = "" }
    if (at > last) { last = at; function_of[at] = current; template = "" }
    else if (template != "") instance[at] = template
    next
  }
  /^ *[^ :]+: *[0-9]+-block/ { split($0, f, ":"); exceptional = f[1] ~ /\$\$\$\$\$/; next }
  /^branch / {
    if (exceptional || $0 ~ /\(throw\)$/) next
    ++total; ++count[at]
    if ($0 ~ /never executed/ || $4 == "0") { ++open; ++missed[at] }
  }
  END { flush() }
' > "$measured"

# The list: a legend line "CODE = meaning" for each reason, an entry "CODE  FILE  FUNCTION  TEXT" for
# each line, comments ("#") and blank lines; indented lines continue the legend line or entry above
# them. The legend and the comments above the first entry are its head, which --update keeps as it is.
awk -F '\t' -v update="$update" -v list="$list" -v listed_as="${list#"$top"/}" -v out="$measured.list" '
  function entry(code, file, name, text) { return sprintf("%-4s %s  %s  %s", code, file, name, text) }
  function fold(text) {
    gsub(/[ \t]+/, " ", text)
    sub(/^ /, "", text); sub(/ $/, "", text)
    return text
  }
  # "Derive_Bolt#2" gives "Derive_Bolt".
  function base_name(name) { sub(/#[0-9]+$/, "", name); return name }
  # The share of the words of the longer of two texts that the other holds as well.
  function likeness(a, b,   wa, wb, na, nb, i, seen, common) {
    na = split(a, wa, " "); nb = split(b, wb, " ")
    for (i = 1; i <= na; ++i) ++seen[wa[i]]
    common = 0
    for (i = 1; i <= nb; ++i) if (seen[wb[i]]-- > 0) ++common
    return common / (na > nb ? na : nb)
  }
  # Gathers the disagreements under their headings, to print after the counts.
  function problem(heading, text) {
    if (!(heading in said)) { said[heading] = 1; problems_text = problems_text "\n" heading "\n" }
    problems_text = problems_text text "\n"
    ++problems
  }
  # Sorts lines[1..n] by the number before the first tab (the line number).
  function sort_by_line(lines, n,   i, j, t) {
    for (i = 2; i <= n; ++i)
      for (j = i; j > 1 && lines[j - 1] + 0 > lines[j] + 0; --j) { t = lines[j]; lines[j] = lines[j - 1]; lines[j - 1] = t }
  }
  FILENAME != list && $1 == "F" { files[++file_count] = $2; reached[$2] = $3; all[$2] = $4; next }
  FILENAME != list && $1 == "S" { in_source[$2 SUBSEP $3 SUBSEP $4] = 1; next }
  FILENAME != list && $1 == "U" {
    k = $2 SUBSEP $4 SUBSEP $7
    unreached[k] = $3; unreached_lines[$2]++
    row[k] = entry("?", $2, $4, $7)
    where[k] = sprintf("# %s:%d, %d of %d branches not reached", $2, $3, $5, $6)
    file_of[k] = $2
    next
  }
  FILENAME != list { next }
  # The list.
  /^[ \t]*$/ || /^#/ { if (!entries) head[++heads] = $0; next }
  /^[ \t]/ {
    if (!entries) head[++heads] = $0
    else notes[last_key] = notes[last_key] "\n" $0
    next
  }
  {
    n = split($0, w, /[ \t]+/)
    if (w[2] == "=") {
      if (entries) { problem("Reasons below the first entry (move them to the legend above it):", FNR ": " $0); next }
      reason[w[1]] = 1; head[++heads] = $0; next
    }
    text = $0
    sub(/^[^ \t]+[ \t]+[^ \t]+[ \t]+[^ \t]+[ \t]+/, "", text)
    if (n < 4 || w[2] !~ /\.cpp$/) { problem("Lines of the list that are no entry (CODE  FILE  FUNCTION  TEXT):", FNR ": " $0); next }
    last_key = w[2] SUBSEP w[3] SUBSEP fold(text)
    if (last_key in code) { problem("Entries named twice (keep one):", $0); next }
    code[last_key] = w[1]; order[++entries] = last_key
  }
  END {
    for (i = 1; i <= file_count; ++i) {
      f = files[i]
      printf "src/checks/%s: %d of %d branches reached, %d lines unreached\n", f, reached[f], all[f], unreached_lines[f]
    }
    if (update && problems) {
      printf "%s\n%s is not written anew until these lines are mended\n", problems_text, listed_as
      exit 1
    }
    if (update) {
      while (heads && head[heads] ~ /^[ \t]*$/) --heads
      for (i = 1; i <= heads; ++i) print head[i] > out
      added = 0; dropped = 0
      # The entries whose line is no longer in the source: a new line of the same function whose text
      # is most like one of them (at least half of its words) is likely that line edited, and is
      # written with the reason and notes of that entry behind a "?", for the maintainer to confirm.
      for (i = 1; i <= entries; ++i) {
        k = order[i]
        if ((k in unreached) || (k in in_source)) continue
        split(k, part, SUBSEP)
        gone[++gone_count] = k; gone_in[gone_count] = part[1] SUBSEP base_name(part[2])
      }
      for (i = 1; i <= file_count; ++i) {
        f = files[i]; n = 0
        for (k in unreached) if (file_of[k] == f) rows[++n] = unreached[k] "\t" k
        sort_by_line(rows, n)
        if (n) print "" > out
        for (j = 1; j <= n; ++j) {
          k = substr(rows[j], index(rows[j], "\t") + 1)
          split(k, part, SUBSEP)
          if (k in code) { print entry(code[k], part[1], part[2], part[3]) notes[k] > out; continue }
          ++added; best = 0; best_score = 0.5
          for (g = 1; g <= gone_count; ++g) {
            if ((g in taken) || gone_in[g] != part[1] SUBSEP base_name(part[2])) continue
            split(gone[g], old, SUBSEP)
            score = likeness(old[3], part[3])
            if (score >= best_score) { best = g; best_score = score }
          }
          if (!best) {
            print row[k] > out
            problem("Added with the reason \"?\": put the reason of the legend in its place (a test, if one can walk it):", where[k] "\n" row[k])
            continue
          }
          taken[best] = 1
          was = gone[best]; split(was, old, SUBSEP)
          print entry("?" code[was], part[1], part[2], part[3]) notes[was] > out
          problem("Added with the reason of a line gone from the same function, behind a \"?\": check that it still holds and drop the \"?\":", \
                  where[k] "\n" entry("?" code[was], part[1], part[2], part[3]) "\n#   in place of: " entry(code[was], old[1], old[2], old[3]))
        }
        delete rows
      }
      for (i = 1; i <= entries; ++i) {
        k = order[i]
        if (k in unreached) continue
        ++dropped
        for (g = 1; g <= gone_count; ++g) if (gone[g] == k && (g in taken)) break
        if (g <= gone_count) continue
        split(k, part, SUBSEP)
        problem("Left out, reached now or no longer in the source:", entry(code[k], part[1], part[2], part[3]) notes[k])
      }
      close(out)
      printf "%s\n%s written: %d entries added, %d left out\n", problems_text, listed_as, added, dropped
      exit 0
    }
    for (i = 1; i <= file_count; ++i) {
      f = files[i]; n = 0
      for (k in unreached) if (file_of[k] == f && !(k in code)) rows[++n] = unreached[k] "\t" k
      sort_by_line(rows, n)
      for (j = 1; j <= n; ++j) {
        k = substr(rows[j], index(rows[j], "\t") + 1)
        problem("Unreached, not in " listed_as " (walk it by a test, or add the entry with its reason in place of \"?\"):", where[k] "\n" row[k])
      }
      delete rows
    }
    for (i = 1; i <= entries; ++i) {
      k = order[i]
      split(k, part, SUBSEP)
      line = entry(code[k], part[1], part[2], part[3])
      if (!(k in unreached) && (k in in_source)) problem("In the list, but every branch of its line is reached now (remove the entry):", line)
      else if (!(k in unreached)) problem("In the list, but no longer in the source (remove the entry, or name the line anew):", line)
      else if (!(code[k] in reason)) problem("In the list without a reason of its legend:", line)
    }
    if (problems) {
      printf "%s\nmake coverage: %d disagreement%s between the measurement and %s\n", problems_text, problems, problems == 1 ? "" : "s", listed_as
      exit 1
    }
    printf "make coverage: every unreached line is listed in %s with its reason, and every listed line is unreached\n", listed_as
  }
' "$measured" "$list"
if [[ $update -eq 1 ]]; then cat "$measured.list" > "$list"; fi

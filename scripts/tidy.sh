#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source that build/ compiles, and fails on any finding.
# Build first: the checks read build/compile_commands.json, and the build's record of the headers that each source
# includes. A source found clean is remembered in ~/.cache/korvanta/tidy by the text of it and of those headers, with
# the checks and its compile command, and is checked again only once one of them changes.
set -uo pipefail
cd "$(dirname "$0")/.."
[[ -f build/compile_commands.json ]] || { echo "No build/compile_commands.json: build first." >&2; exit 1; }
cache=${XDG_CACHE_HOME:-$HOME/.cache}/korvanta/tidy
mkdir -p "$cache" build/clang-tidy
report=build/clang-tidy.txt

# check KEY SOURCE: one source, its findings into build/clang-tidy/; clean, it is remembered.
check() {
  local out
  out=build/clang-tidy/$(basename "$2").$1.txt
  clang-tidy -p build --quiet "$2" >"$out" 2>&1
  local status=$?
  if ((status == 0)) && ! grep -qE ': (warning|error): ' "$out"; then
    [[ $1 == unknown ]] || touch "$cache/$1"
    rm -f "$out"
  fi
}
export -f check
export cache

# The largest sources first, as they take longest, so that no long one is left to run alone at the end.
scripts/tidy_keys.py build | while IFS=$'\t' read -r key source; do
  [[ $key != unknown && -e $cache/$key ]] || printf '%s\t%s\t%s\n' "$(stat -c %s "$source")" "$key" "$source"
done | sort -rn | cut -f2- >build/clang-tidy-todo.txt
echo "clang-tidy: $(wc -l <build/clang-tidy-todo.txt) sources to check, the rest known clean." >&2
rm -f build/clang-tidy/*.txt
tr '\t' '\n' <build/clang-tidy-todo.txt | xargs -r -n 2 -P "$(nproc)" bash -c 'check "$0" "$1"'

cat build/clang-tidy/*.txt >"$report" 2>/dev/null || : >"$report"
# Each finding once, as clang-tidy repeats a header's for every source that includes it.
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$report" | grep -E '^/.*: (warning|error): ' | sort -u)
if [[ -n $findings ]]; then
  echo "$findings"
  echo "clang-tidy found the $(wc -l <<<"$findings") faults above (the whole report is in $report)." >&2
  exit 1
fi
if [[ -s $report ]]; then
  tail -40 "$report"
  echo "clang-tidy did not run to its end on some sources (see $report)." >&2
  exit 1
fi

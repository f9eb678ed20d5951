#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source that build/ compiles, and fails on any finding.
# Build first: the checks read build/compile_commands.json.
set -uo pipefail
cd "$(dirname "$0")/.."
[[ -f build/compile_commands.json ]] || { echo "No build/compile_commands.json: build first." >&2; exit 1; }
report=build/clang-tidy.txt
run-clang-tidy -p build -quiet -j "$(nproc)" "$PWD/(src|tests|tools|benchmarks)/" >"$report" 2>&1
status=$?
# Each finding once, as clang-tidy repeats a header's for every source that includes it.
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$report" | grep -E '^/.*: (warning|error): ' | sort -u)
if [[ -n $findings ]]; then
  echo "$findings"
  echo "clang-tidy found the $(wc -l <<<"$findings") faults above (the whole report is in $report)." >&2
  exit 1
fi
((status == 0)) || { tail -40 "$report"; echo "clang-tidy did not run to its end (see $report)." >&2; exit 1; }

#!/usr/bin/env bash
# Formats every source file, or with --check fails on those that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
action=(-i)
[[ ${1:-} != --check ]] || action=(--dry-run --Werror)
find src tests tools benchmarks \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -n 32 -P "$(nproc)" clang-format "${action[@]}"

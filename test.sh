#!/usr/bin/env bash
# Builds everything and runs every test. Options go to CTest: `./test.sh -R Physics` runs the matching ones.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/build.sh"
exec ctest --test-dir "$root/build" --output-on-failure --no-tests=error --parallel "$(nproc)" "$@"

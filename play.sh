#!/usr/bin/env bash
# Builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/build.sh" korvanta
exec "$root/build/korvanta" "$@"

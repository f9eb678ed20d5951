#!/usr/bin/env bash
# Fails on a preference key spelt in more than one place: each is spelt once, in the keys.h of the folder that owns
# it, and any other folder names that constant.
set -uo pipefail
cd "$(dirname "$0")/../src" || exit 1
twice=$(find . -name keys.h -not -path './platform/*' -exec grep -ohE '[A-Za-z_]+ = "[^"]+"' {} + |
  sed -E 's/^[A-Za-z_]+ = //' | sort | uniq -d)
if [[ -n $twice ]]; then
  echo "$twice"
  echo "The keys above are spelt more than once: spell each in one keys.h and name that constant elsewhere." >&2
  exit 1
fi

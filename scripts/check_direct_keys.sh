#!/usr/bin/env bash
# Fails on a key that a behaviour names for itself, outside the table of the keys that behaviours read
# (common/direct_keys.h), which the key check holds against every screen. Mouse buttons are the pointer.
set -uo pipefail
cd "$(dirname "$0")/../src" || exit 1
if grep -rnE "Key::[A-Za-z0-9]+" --include=*.h --include=*.cpp . |
  grep -Ev "^\./(platform|content|app)/|^\./common/direct_keys\.h:" | grep -Ev "Key::(Mouse[A-Za-z]+|None)\b"; then
  echo "The keys above are read outside the table of direct keys." >&2
  exit 1
fi

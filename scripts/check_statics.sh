#!/usr/bin/env bash
# Fails on a plain class-wide value in the game's behaviours: such a value outlives its scene and carries what one
# mode left set into the next. Class-wide values are PerScene (or PerRun), a static Ref, a signal or a constant.
set -uo pipefail
cd "$(dirname "$0")/../src" || exit 1
if grep -rnE "^\s*static (inline )?[A-Za-z_:<>, ]+ [A-Za-z_][A-Za-z_0-9]*( *(=|\{)[^;]*)?(, *[A-Za-z_][A-Za-z_0-9]*( *(=|\{)[^;]*)?)*;" \
    --include=*.h $(ls -d */ | grep -v '^platform/') |
    grep -vE "static (inline )?(constexpr|const |PerScene<|PerRun<|Ref<|Signal<)"; then
  echo "The class-wide values above outlive their scene: make them PerScene." >&2
  exit 1
fi

#!/usr/bin/env bash
# Fails on an include against the grain (app > content > behaviours > platform), and on a wrapped library's header
# outside the folder that wraps it.
set -uo pipefail
cd "$(dirname "$0")/../src" || exit 1
status=0

# refuse PATTERN FOLDERS ALLOWED: PATTERN may be included, within FOLDERS, only by paths that match ALLOWED.
refuse() {
  if grep -rnE "^\s*#\s*include\s*[\"<]($1)" $2 | grep -Ev "^(\./)?($3)"; then status=1; fi
}

refuse '\.\./' . '$'
refuse 'app/' . 'app/'
refuse 'content/' . 'app/|content/'
# The behaviours' folders, as the build lists them, so that a new one is checked from the start.
behaviours=$(sed -nE 's/^korvanta_layer\(behaviours FOLDERS (.*) USES.*/\1/p' CMakeLists.txt)
[[ -n $behaviours ]] || { echo "No behaviours' folders found in src/CMakeLists.txt." >&2; exit 1; }
refuse "(${behaviours// /|})/" platform '$'
refuse 'SDL\.h|SDL2/SDL\.h' . 'platform/device/'
refuse '(SDL2/)?SDL_ttf|GLES|EGL' . 'platform/render/'
refuse 'bt[A-Z]|[Bb]ullet|LinearMath' . 'platform/physics/'
refuse '[Rr]ecast|Detour' . 'platform/navigation/'
refuse 'AL/' . 'platform/audio/'
refuse 'curl/' . 'platform/services/'
refuse 'nlohmann/|png\.h' . 'platform/storage/'
refuse 'cairo' . 'content/textures/'
refuse 'CLI/' . 'app/'

((status == 0)) || echo "The includes above run against the grain." >&2
exit $status

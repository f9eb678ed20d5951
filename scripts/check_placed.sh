#!/usr/bin/env bash
# Fails on a behaviour whose comment and place disagree: one that no scene places (nor anything that runs in the
# game) says so in its comment, with a line that starts "No scene places it", and one that a scene places does not.
# `scripts/placed_behaviours.py` alone lists every behaviour and where it is placed.
set -uo pipefail
exec python3 "$(dirname "$0")/placed_behaviours.py" --check

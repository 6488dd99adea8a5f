#!/usr/bin/env bash
# Sets up, builds and runs the game; extra arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target pexora
exec build/default/app/pexora "$@"

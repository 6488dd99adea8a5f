#!/usr/bin/env bash
# Sets up, checks that includes keep the folder order, builds and runs every test. With --sanitize
# the build uses ASan + UBSan. With --release it only builds the game and benchmarks optimised (-O3),
# where some warnings only show, and runs nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=default
case "${1:-}" in
  --sanitize) preset=asan ;;
  --release) preset=release ;;
esac
scripts/deps.sh
tools/check_includes.py
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
[ "$preset" = release ] || ctest --preset "$preset"

#!/usr/bin/env bash
# Runs clang-tidy over the game's sources. usage: tools/lint.sh BUILD_FOLDER [FILE...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
shift
if (($#)); then printf '%s\n' "$@"; else find src -name '*.cpp'; fi |
  xargs -P "$(nproc)" -n 4 clang-tidy-19 -p "$build" --quiet 2>&1 | { grep -vE ' generated\.$|Processing file' || true; }

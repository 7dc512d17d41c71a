#!/usr/bin/env bash
# Fuzzes the readers of saved files, of scene files and of localization tables. What they learn, and any input that
# breaks one, stays in BUILD_FOLDER/fuzz.
# usage: tools/fuzz.sh BUILD_FOLDER [SECONDS_EACH]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=${2:-15}
readers=(binary xml scene localization)

cmake --build "$build" --target "${readers[@]/#/fuzz-}"
for reader in "${readers[@]}"; do
  corpus=$build/fuzz/$reader
  mkdir -p "$corpus"
  FUZZ_SEED=$corpus/seed "$build/fuzz-$reader" "$corpus" -artifact_prefix="$corpus-" -max_total_time="$seconds" \
    -max_len=16384 -timeout=20 -malloc_limit_mb=512 -verbosity=0 -print_final_stats=1 -print_funcs=0
done

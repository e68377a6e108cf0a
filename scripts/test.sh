#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, once
# optimised and once under AddressSanitizer and UndefinedBehaviorSanitizer;
# then builds the fuzz targets and runs each once over its seed corpus.
# Each phase prints its wall time (scripts/README.md has the figures).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
phase() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  echo "=== $name: $((SECONDS - start)) s"
}
phase deps bash scripts/deps.sh
for preset in default asan; do
  phase "$preset configure" cmake --preset "$preset" --log-level=WARNING
  phase "$preset build" cmake --build --preset "$preset" -j"$jobs"
  phase "$preset tests" ctest --preset "$preset" -j"$jobs"
done
# The fuzz targets alone, not the rest of the tree in that preset.
phase "fuzz build" bash fuzz/check.sh build "$jobs"
phase "fuzz runs" bash fuzz/check.sh run

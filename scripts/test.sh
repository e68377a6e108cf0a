#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, once
# optimised with GCC and once with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer; that build's fuzz targets then run each once
# over its seed corpus.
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
phase "fuzz runs" bash fuzz/check.sh run build/asan

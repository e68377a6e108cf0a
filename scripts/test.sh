#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, once
# optimised with GCC and once with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer; that build's fuzz targets then run each once
# over its seed corpus.
# The sanitizer build runs beside the optimised build and its tests, at a
# lower priority: it takes what they leave of the processors (the last files
# of a build, a test waiting for a program it started), and they keep theirs.
# Each phase prints its wall time (scripts/README.md has the figures).
set -euo pipefail
# Background jobs in a process group of their own, to be stopped whole.
set -m
cd "$(dirname "$0")/.."
jobs=$(nproc)
phase() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  echo "=== $name: $((SECONDS - start)) s"
}
phase deps bash scripts/deps.sh
phase "default configure" cmake --preset default --log-level=WARNING
phase "asan configure" cmake --preset asan --log-level=WARNING

# The sanitizer build, its output shown once it is done.
asan_log=build/asan/build.log
asan_start=$SECONDS
nice -n 10 cmake --build --preset asan -j"$jobs" > "$asan_log" 2>&1 &
asan_build=$!
trap 'kill -TERM -- -"$asan_build" 2>/dev/null || true' EXIT
phase "default build" cmake --build --preset default -j"$jobs"
phase "default tests" ctest --preset default -j"$jobs"
alone=$SECONDS
asan_status=0
wait "$asan_build" || asan_status=$?
trap - EXIT
cat "$asan_log"
echo "=== asan build: $((SECONDS - asan_start)) s (beside the default build and tests; $((SECONDS - alone)) s after them)"
[ "$asan_status" -eq 0 ] || exit "$asan_status"
phase "asan tests" ctest --preset asan -j"$jobs"
phase "fuzz runs" bash fuzz/check.sh run build/asan

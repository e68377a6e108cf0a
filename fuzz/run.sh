#!/usr/bin/env bash
# Runs one fuzz target at low priority (NICE, default 19):
#   fuzz/run.sh <target> <seconds> [libFuzzer options...]
# Findings land in build/fuzz/findings/<target>/, the growing corpus in
# build/fuzz/corpus/<target>/, the log in build/fuzz/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
target=$1
seconds=$2
shift 2
mkdir -p "build/fuzz/findings/$target" "build/fuzz/corpus/$target"
exec nice -n "${NICE:-19}" "build/fuzz/fuzz/$target" "build/fuzz/corpus/$target" \
  -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 -max_len=131072 \
  -artifact_prefix="build/fuzz/findings/$target/" -print_final_stats=1 "$@" \
  > "build/fuzz/$target.log" 2>&1

#!/usr/bin/env bash
# Installs what is missing, builds the programs and starts Harlune.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)"
program=build/default/program
ls "$program"
exec "$program/harlune" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds the program folder (the programs, tools
# and manuals it holds; no test program) and starts Harlune.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target program_folder
program=build/default/program
ls "$program"
exec "$program/harlune" "$@"

#!/usr/bin/env bash
# The fuzz targets in the test command:
#   fuzz/check.sh build [JOBS]   builds the targets alone in the fuzz preset
#   fuzz/check.sh run [BUILD]    the seed corpora (seeds.sh), then every
#                                target of the build folder BUILD (default
#                                build/fuzz; the test command's is build/asan)
#                                once over its corpus, each input run once
#                                (no fuzzing), two targets at a time
# `run` fails when a target fails on an input or leaves its scratch folder,
# when no seed of a target (of each file a target of several readers reads)
# is read through, all ending at a refusal and fuzzing nothing past it, and
# when a target's seeds reach fewer kinds of end (each refusal, and read
# through) than they reached when the target was written (fuzz/reach.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
targets=(fuzz_project_file fuzz_brannet fuzz_velmik fuzz_catalogs fuzz_status_files
         fuzz_report fuzz_checklist fuzz_viewer fuzz_kekka fuzz_seismic)
if [ "${1:-}" = build ]; then
  cmake --preset fuzz --log-level=WARNING
  exec cmake --build --preset fuzz -j"${2:-$(nproc)}" --target "${targets[@]}"
fi
[ "${1:-}" = run ] || { echo "usage: fuzz/check.sh build [JOBS] | run [BUILD]" >&2; exit 2; }
bin=${2:-build/fuzz}/fuzz
export bin
bash fuzz/seeds.sh > /dev/null
# Where the targets put their scratch folders (fuzz_support.cpp).
if [ -n "${TMPDIR:-}" ]; then scratch=$TMPDIR
elif [ -d /dev/shm ]; then scratch=/dev/shm
else scratch=/tmp; fi
folders() { find "$scratch" -maxdepth 1 \( -name '.vek_fuzz.scratch-*' -o -name 'vek_fuzz_*' \) | sort; }
before=$(folders)
mkdir -p build/fuzz/check
# The longest first: the report's chains take most of the time. What an
# input may cost is bounded in CPU time (the target's whole run, far above
# what it takes), not by libFuzzer's time-out, which counts wall seconds and
# would fail a slow input on a busy machine.
rm -f build/fuzz/check/*.outcomes
printf '%s\n' fuzz_report "${targets[@]/fuzz_report}" | grep . |
  xargs -P 2 -I{} sh -c \
    'c=build/fuzz/corpus/{}
     ulimit -t 3600
     VEK_FUZZ_OUTCOMES=build/fuzz/check/{}.outcomes "$bin"/{} "$c" -runs=0 -timeout=0 -rss_limit_mb=2048 \
       -artifact_prefix=build/fuzz/check/{}- > build/fuzz/check/{}.log 2>&1 ||
     { echo "{} failed: build/fuzz/check/{}.log"; tail -n 30 build/fuzz/check/{}.log; exit 255; }'
# A target ended at once (as libFuzzer ends one on a crash or a time-out)
# leaves its folder; the next target to run clears it.
mkdir -p build/fuzz/check/killed_corpus
"$bin"/fuzz_kekka -max_total_time=900 build/fuzz/check/killed_corpus > /dev/null 2>&1 &
killed=$!
# Killed once its folder is there; it is there long before the deadline,
# and the target would go on well past the wait for it.
for _ in $(seq 6000); do
  [ "$(folders)" != "$before" ] && break
  sleep 0.05
done
made=$(folders)
kill -KILL "$killed"
wait "$killed" 2>/dev/null || true
if [ "$made" = "$before" ]; then
  echo "fuzz_kekka made no scratch folder to leave behind"
  exit 1
fi
"$bin"/fuzz_kekka -runs=0 build/fuzz/corpus/fuzz_kekka > /dev/null 2>&1
left=$(comm -13 <(echo "$before") <(folders))
if [ -n "$left" ]; then
  echo "scratch folders left behind:"
  echo "$left"
  exit 1
fi
# How each target's seeds ended (fuzz_support.hpp, Ended): "<inputs> <reader>
# <refusal>" a kind a line, an empty refusal read through.
failed=0
for t in "${targets[@]}"; do
  out=build/fuzz/check/$t.outcomes
  floor=$(awk -v t="$t" '$1 == t {print $2}' fuzz/reach.txt)
  kinds=$(cat "$out" 2>/dev/null | wc -l)
  stuck=$(awk -F'\t' '{seen[$2] = 1; if ($3 == "") through[$2] = 1; else ends[$2] = ends[$2] "\n  " $1 " x " $3}
                      END {for (r in seen) if (!through[r]) print (r == "" ? "(the target)" : r) ":" ends[r]}' \
            "$out" 2>/dev/null || true)
  if [ -n "$stuck" ] || [ ! -s "$out" ]; then
    echo "$t: no seed is read through, each ends at a refusal, nothing past it is fuzzed:"
    echo "${stuck:-(no ends written: $out)}" | sed 's/^/  /'
    failed=$((failed + 1))
  elif [ -z "$floor" ] || [ "$kinds" -lt "$floor" ]; then
    echo "$t: its seeds reach $kinds kinds of end, fewer than the ${floor:-?} of fuzz/reach.txt ($out)"
    failed=$((failed + 1))
  fi
  echo "$t: $(grep -ho 'Done [0-9]* runs in [0-9]* second(s)' "build/fuzz/check/$t.log" | tail -n 1 || true)," \
       "$kinds kinds of end"
done
if [ "$failed" -gt 0 ]; then
  echo "fuzz: $((${#targets[@]} - failed)) passed, $failed failed"
  exit 1
fi
echo "fuzz: ${#targets[@]} passed, 0 failed"

#!/bin/sh
# Builds the fuzz targets with clang and libFuzzer and runs them all at
# once, each for a bounded time (seconds, default 60) on a core of its own.
# Fails on any finding.
#   scripts/fuzz.sh 600     # ten minutes a target
set -eu
SECONDS_EACH=${1:-60}
BUILD=build-fuzz  # the fuzz preset's folder
cd "$(dirname "$0")/.."
sh scripts/ensure-deps.sh clang libclang-rt-dev
[ -f "$BUILD/CMakeCache.txt" ] || cmake --preset fuzz --log-level=NOTICE
# The fuzz targets alone: the preset's folder holds the whole tree.
cmake --build --preset fuzz --target $(for f in fuzz/*_fuzzer.cpp; do basename "$f" .cpp; done)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$BUILD/findings"
echo "== fuzzing $(ls "$BUILD"/fuzz/*_fuzzer | wc -l) targets at once for ${SECONDS_EACH}s"
for target in "$BUILD"/fuzz/*_fuzzer; do
  name=$(basename "$target" _fuzzer)
  mkdir -p "$WORK/$name"
  # New inputs go to the scratch folder; the committed seeds are read only.
  # A target's status is kept in a file: the shell has no array of jobs.
  (
    status=0
    "$target" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$BUILD/findings/$name-" -print_final_stats=1 \
      "$WORK/$name" "fuzz/corpus/$name" >"$WORK/$name.log" 2>&1 || status=$?
    echo "$status" >"$WORK/$name.status"
  ) &
done
wait
status=0
for target in "$BUILD"/fuzz/*_fuzzer; do
  name=$(basename "$target" _fuzzer)
  echo "== $name"
  if [ "$(cat "$WORK/$name.status")" != 0 ]; then
    tail -40 "$WORK/$name.log"
    for crash in "$BUILD/findings/$name"-*; do
      [ -f "$crash" ] && echo "finding: $crash" && od -c "$crash" | head -20
    done
    status=1
  else
    grep -E 'stat::number_of_executed_units|Done' "$WORK/$name.log" | tail -2
  fi
done
exit $status

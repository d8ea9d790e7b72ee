#!/bin/sh
# Builds the fuzz targets with clang and libFuzzer and runs each for a
# bounded time (seconds, default 60). Fails on any finding.
#   scripts/fuzz.sh 600     # ten minutes a target
set -eu
SECONDS_EACH=${1:-60}
BUILD=build-fuzz  # the fuzz preset's folder
cd "$(dirname "$0")/.."
sh scripts/ensure-deps.sh clang libclang-rt-dev
[ -f "$BUILD/CMakeCache.txt" ] || cmake --preset fuzz --log-level=NOTICE
cmake --build --preset fuzz
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
status=0
mkdir -p "$BUILD/findings"
for target in "$BUILD"/fuzz/*_fuzzer; do
  name=$(basename "$target" _fuzzer)
  mkdir -p "$WORK/$name"
  echo "== fuzzing $name for ${SECONDS_EACH}s"
  # New inputs go to the scratch folder; the committed seeds are read only.
  if ! "$target" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$BUILD/findings/$name-" -print_final_stats=1 \
       "$WORK/$name" "fuzz/corpus/$name" > "$WORK/$name.log" 2>&1; then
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

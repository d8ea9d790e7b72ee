#!/bin/sh
# Fails when clang-tidy (the checks of the root .clang-tidy) finds anything
# in a C++ file that a build folder compiles: the program, the tests, the
# benches and the fuzz targets. The files run in parallel; each finding is
# shown once, though a header is checked with every file that includes it.
# Compiler warnings stay the compiler's business, also where a folder
# (CI's) turns them into errors.
# Usage: scripts/check-tidy.sh [BUILD] [JOBS]   (make tidy configures BUILD)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${2:-$(nproc 2>/dev/null || echo 2)}
sh scripts/ensure-deps.sh clang-tidy
commands=$build/compile_commands.json
if [ ! -f "$commands" ]; then
  echo "no $commands: configure the folder first (make tidy does)"
  exit 1
fi
log=$build/tidy.log
grep '"file":' "$commands" | sed 's/.*"file": *"\(.*\)".*/\1/' | sort -u |
  xargs -P "$jobs" -n 1 clang-tidy -p "$build" --quiet --extra-arg=-Wno-error >"$log" 2>&1 ||
  true
if grep -qE '(warning|error):' "$log"; then
  grep -E '(warning|error):' "$log" | sed "s|^$(pwd)/||" | sort -u
  echo "tidy: findings above (whole output: $log)"
  exit 1
fi
echo "tidy: no finding in $(grep -c '"file":' "$commands") files"

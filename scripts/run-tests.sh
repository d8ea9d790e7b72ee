#!/bin/sh
# Runs every test of a build folder in parallel and prints a short summary:
# the whole output of each test that failed, then ctest's closing lines.
# The full log stays in BUILD/Testing/make-test.log.
# Usage: scripts/run-tests.sh BUILD [JOBS [CTEST OPTIONS...]]
#   scripts/run-tests.sh build 6 -L unit    # the unit tests alone
build=${1:?usage: run-tests.sh BUILD [JOBS [CTEST OPTIONS...]]}
jobs=${2:-$(nproc 2>/dev/null || echo 2)}
shift $(($# < 2 ? $# : 2))
mkdir -p "$build/Testing"
log=$build/Testing/make-test.log

echo "Running the tests of $build on $jobs cores (log: $log)"
ctest --test-dir "$build" -j "$jobs" --output-on-failure "$@" >"$log" 2>&1
status=$?

# ctest writes a failing test's output right below its result line.
awk '
  /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
    showing = ($0 !~ / Passed +[0-9.]+ sec$/ && $0 !~ /\*\*\*Skipped/)
    if (showing) print ""
  }
  /^ +Start +[0-9]+: / { showing = 0; next }
  /^[0-9]+% tests passed/ { showing = 0; summary = 1 }
  showing || summary
' "$log"
exit $status

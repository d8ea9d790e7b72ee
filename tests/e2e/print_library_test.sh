#!/bin/bash
# The print service's library cannot be used (it is no library at all, or
# it lacks a function): the report fails as a printer that is not there,
# and once the program has ended and the terminal is restored, the
# loader's reason stands below it. A library that takes far longer to load
# than the print's limit ends with the time-out message all the same.
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/tmux_lib.sh"

# The loader looks in LD_LIBRARY_PATH first: each folder holds a library of
# the print service's name that cannot serve.
mkdir -p "$WORK/empty" "$WORK/partial" "$WORK/slow" "$WORK/run"
: >"$WORK/empty/libcups.so.2"
cp "${CHARGEN_PARTIAL_PRINT_LIBRARY:?ctest passes the partial print library}" "$WORK/partial/libcups.so.2" ||
  exit 1
cp "${CHARGEN_SLOW_PRINT_LIBRARY:?ctest passes the slow print library}" "$WORK/slow/libcups.so.2" ||
  exit 1

for case in "empty|file too short" "partial|undefined symbol: cupsDoRequest"; do
  IFS='|' read -r folder reason <<<"$case"
  start_pane "cd \"$WORK/run\" && LD_LIBRARY_PATH=\"$WORK/$folder\" \"$BIN\"; echo \"EXITED \$?\""
  wait_for "ENTER 1-6?"
  keys 5 Enter
  wait_for "Device Unavailable Error in Printer Report Module."
  keys 6 Enter
  wait_for_exit 0
  expect_restored
  expected="chargen: the print service's library could not be loaded: $WORK/$folder/libcups.so.2: $reason"
  # The message may wrap on the 80 columns of the pane.
  screen | tr -d '\n' | grep -qF -- "$expected" || fail "no \"$expected\" after the program"
done
# The limit is 15 s; the wait for the message only guards against a hang.
start_pane "cd \"$WORK/run\" && LD_LIBRARY_PATH=\"$WORK/slow\" \"$BIN\"; echo \"EXITED \$?\""
wait_for "ENTER 1-6?"
keys 5 Enter
wait_for "Device Timeout Error in Printer Report Module."
keys 6 Enter
wait_for_exit 0
expect_restored
echo "PASS"

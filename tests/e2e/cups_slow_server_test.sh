#!/bin/bash
# Menu choice 5 against print servers that never finish answering: one
# that accepts and stays silent, one that answers a byte at a time for
# ever (every single wait for a byte is short). Each print must still end
# with the time-out message of the overall limit, not run on until the
# test's bound kills it as a hang. Needs no print
# server of the system's, so it runs without root.
# Usage: cups_slow_server_test.sh PATH/TO/chargen
. "$(dirname "$0")/lib.sh" "$1"
CHARGEN=$BIN
source "$E2E/cups/print_checks.sh"
source "$E2E/cups/recorder.sh"

unset LPDEST PRINTER CUPS_SERVER
export HOME=$WORK/home
mkdir -p "$HOME" "$WORK/run"

for mode in mute trickle; do
  start_recorder "$mode" "$mode" || exit 1
done

# Both prints wait out the whole limit, so they run side by side; each
# case's status is its count of failures.
slow_server() {
  local mode=$1 what=$2
  export CUPS_SERVER="127.0.0.1:$(cat "$WORK/$mode.port")"
  OUT=$WORK/$mode.out
  expect_failure "$what" "${TIMEOUT_MESSAGE[@]}"
  exit $FAILURES
}
(slow_server mute "a print server that hangs") &
hangs=$!
(slow_server trickle "a print server that trickles") &
trickles=$!
wait $hangs || FAILURES=$((FAILURES + 1))
wait $trickles || FAILURES=$((FAILURES + 1))
finish

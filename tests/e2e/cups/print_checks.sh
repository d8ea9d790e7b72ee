# What the print tests share, sourced by them: running the program on a
# pipe, the messages of the printer failures, and the count of failures.
# The caller sets CHARGEN (the binary) and WORK (its scratch folder, with
# WORK/run as the program's directory).

FAILURES=0
fail() {
  echo "FAIL: $*"
  FAILURES=$((FAILURES + 1))
}

# Ends the test: its status tells whether any check failed.
finish() {
  if [ $FAILURES -ne 0 ]; then
    echo "$FAILURES failures"
    exit 1
  fi
  echo "PASS"
  exit 0
}

# Runs chargen on the replies given, one a line; the transcript goes to
# $OUT (default $WORK/out). The time limit only guards the test (a program
# that hangs is killed, status 124).
run_chargen() {
  printf '%s\n' "$@" | (cd "$WORK/run" && bounded "$CHARGEN") >"${OUT:-$WORK/out}" 2>&1
  local status=$?
  [ $status -eq 0 ] || fail "chargen ended with status $status"
}

# The lines between "ENTER 1-6? 5" and the menu prompt after it: after a
# printer failure, the message and the menu options below it.
after_printing() {
  awk '/^ENTER 1-6\? 5/ { inside = 1; next } inside && /^ENTER 1-6\?/ { exit } inside' "${OUT:-$WORK/out}" |
    sed 's/ *$//'
}

MENU_OPTIONS="1     CREATE CHARACTER
2     READ CHARACTER FROM DISK
3     VISIT THE TRADING POST
4     SAVE CHARACTER TO DISK
5     SAVE CHARACTER TO PRINTER
6     EXIT TO SYSTEM

"

# expect_failure WHAT MESSAGE-LINES...: one print, its message on top of the
# menu options (a print that hangs instead is killed by run_chargen's bound).
expect_failure() {
  local what=$1
  shift
  local expected
  expected=$(printf '%s\n' "$@" "$MENU_OPTIONS")
  run_chargen 5 6
  if [ "$(after_printing)" != "$expected" ]; then
    fail "$what: expected the printer message and the menu options, got:"
    after_printing
  fi
}

TIMEOUT_MESSAGE=("Device Timeout Error in Printer Report Module. Make sure printer is turned on an"
  "d online.")
FAULT_MESSAGE=("Device fault in Printer Report Module. Check printer or printer card."
  "Make sure that your printer is turned on and is online")
PAPER_MESSAGE=("Out of Paper Error in Printer Report Module. Make sure your printer is turned on"
  " and has paper.")
IO_MESSAGE=("Device I/O Error in Printer Report Module. Check printer or printer card.")
UNAVAILABLE_MESSAGE=("Device Unavailable Error in Printer Report Module.")

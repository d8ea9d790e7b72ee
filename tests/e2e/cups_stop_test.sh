#!/bin/bash
# A stop signal while a report is being printed ends the program at once,
# with the terminal restored and the job cancelled: while the job waits
# for a printer that never takes it, and while a print server answers a
# byte at a time.
. "$(dirname "$0")/lib.sh" "$1"
RECORDER=${CHARGEN_RECORDER:?ctest passes the recorder}
source "$E2E/cups/private_cups.sh"
cups_require

. "$E2E/tmux_lib.sh"
. "$E2E/cups/recorder.sh"
on_exit cups_stop

unset LPDEST PRINTER CUPS_SERVER
export HOME=$WORK/home
mkdir -p "$HOME" "$WORK/run"

cups_start "$WORK" "$("$RECORDER" port)" || exit 1
PRINT_SERVER=$CUPS_SERVER
# Nobody listens on the printer's port: its jobs wait in the queue. (A
# port below 1024, which no test's server is ever given.)
cups_add_printer silent "socket://127.0.0.1:1"
cups_admin "the printer silent could not be made the default" lpadmin -d silent

# The pane's shell traps SIGINT, or a Ctrl-C that ends the program by
# SIGINT would end the shell as well.
run() {
  start_pane "trap : INT; cd \"$WORK/run\" && CUPS_SERVER=$1 \"$BIN\"; echo \"EXITED \$?\""
}

queue_holds_a_job() {
  local jobs
  jobs=$(lpstat -o 2>&1) && [ -n "$jobs" ] && return 0
  echo "lpstat -o: ${jobs:-no jobs}"
  return 1
}

# SIGINT from the keyboard reaches the whole foreground group, SIGTERM only
# the program.
for case in "INT 130" "TERM 143"; do
  read -r signal status <<<"$case"
  run "$PRINT_SERVER"
  wait_for "ENTER 1-6?"
  keys 5 Enter
  wait_until "the job did not reach the queue" queue_holds_a_job
  if [ "$signal" = INT ]; then keys C-c; else kill -"$signal" "$(program_pid)"; fi
  wait_for_exit "$status"
  expect_restored
  screen | grep -qF "chargen: stopped by signal" || fail "no message after SIG$signal"
  left=$(lpstat -o 2>/dev/null)
  [ -z "$left" ] || fail "SIG$signal: jobs left in the queue: $left"
done

# The print server that answers a byte at a time: Ctrl-C once the print
# talks to it.
start_recorder trickle trickle
run "$RECORDER_ADDRESS"
wait_for "ENTER 1-6?"
keys 5 Enter
wait_accepted trickle
keys C-c
wait_for_exit 130
expect_restored
echo "PASS"

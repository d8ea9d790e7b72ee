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
TRICKLE_PID=""
stop_trickle() {
  if [ -n "$TRICKLE_PID" ]; then
    kill "$TRICKLE_PID" 2>/dev/null
    wait "$TRICKLE_PID" 2>/dev/null
  fi
}
on_exit cups_stop
on_exit stop_trickle

unset LPDEST PRINTER CUPS_SERVER
export HOME=$WORK/home
mkdir -p "$HOME" "$WORK/run"

cups_start "$WORK" "$("$RECORDER" port)" || exit 1
PRINT_SERVER=$CUPS_SERVER
# Nobody listens on the printer's port: its jobs wait in the queue.
lpadmin -p silent -E -v "socket://127.0.0.1:$("$RECORDER" port)" -m raw 2>/dev/null
lpadmin -d silent

# The pane's shell traps SIGINT, or a Ctrl-C that ends the program by
# SIGINT would end the shell as well.
run() {
  start_pane "trap : INT; cd \"$WORK/run\" && CUPS_SERVER=$1 \"$BIN\"; echo \"EXITED \$?\""
}

# SIGINT from the keyboard reaches the whole foreground group, SIGTERM only
# the program. The bound on the end only detects a hang; it is well below
# the limit of a whole print.
for case in "INT 130" "TERM 143"; do
  read -r signal status <<<"$case"
  run "$PRINT_SERVER"
  wait_for "ENTER 1-6?"
  keys 5 Enter
  for ((i = 0; i < 200; i++)); do
    [ -n "$(lpstat -o 2>/dev/null)" ] && break
    sleep 0.05
  done
  [ -n "$(lpstat -o 2>/dev/null)" ] || fail "the job did not reach the queue"
  if [ "$signal" = INT ]; then keys C-c; else kill -"$signal" "$(program_pid)"; fi
  wait_for "EXITED $status" 5
  expect_restored
  screen | grep -qF "chargen: stopped by signal" || fail "no message after SIG$signal"
  left=$(lpstat -o 2>/dev/null)
  [ -z "$left" ] || fail "SIG$signal: jobs left in the queue: $left"
done

rm -f "$WORK/trickle.port"
"$RECORDER" trickle "$WORK/trickle.port" &
TRICKLE_PID=$!
until [ -s "$WORK/trickle.port" ]; do sleep 0.1; done
run "127.0.0.1:$(cat "$WORK/trickle.port")"
wait_for "ENTER 1-6?"
keys 5 Enter
wait_for_value '#{cursor_y}' 0  # the cleared screen: the print has begun
sleep 1
keys C-c
wait_for "EXITED 130" 5
expect_restored
echo "PASS"

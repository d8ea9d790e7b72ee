#!/bin/bash
# Signals in a real terminal: a stop signal at a prompt or during a pause
# ends the program with the terminal restored (its modes as before, the
# alternate screen left), even with the output stopped by Ctrl-S; a
# suspend gives the terminal back and the screen returns when the program
# continues.
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/tmux_lib.sh"

# The pane's shell traps SIGINT and SIGQUIT, or a Ctrl-C or Ctrl-\ that
# ends the program would end the shell as well. It keeps the terminal's
# modes from before and after the program.
run() {
  rm -f "$WORK/modes.before" "$WORK/modes.after"
  start_pane "trap : INT QUIT; cd \"$WORK\" && stty -a >modes.before; \"$BIN\"; s=\$?; stty -a >modes.after; echo \"EXITED \$s\""
}
same_modes() {
  cmp -s "$WORK/modes.before" "$WORK/modes.after" ||
    fail "the terminal's modes changed: $(diff "$WORK/modes.before" "$WORK/modes.after")"
}

# A stop signal while the menu waits for a reply.
for case in "TERM 143 Terminated" "HUP 129 Hangup" "INT 130 Interrupt" "QUIT 131 Quit" \
            "USR1 138 User defined signal 1" "PIPE 141 Broken pipe"; do
  read -r signal status name <<<"$case"
  run
  wait_for "ENTER 1-6?"
  wait_in_call "$(program_pid)" "the menu" sleeping
  case $signal in
    INT) keys C-c ;;
    QUIT) keys 'C-\' ;;
    *) kill -"$signal" "$(program_pid)" ;;
  esac
  wait_for_exit $status
  expect_restored
  same_modes
  screen | grep -qF "chargen: stopped by signal" || fail "no message after SIG$signal"
  screen | grep -qF "($name)" || fail "the message does not name SIG$signal"
done

# A stop signal during the title pause.
for case in "TERM 143" "HUP 129" "INT 130" "USR1 138" "ALRM 142"; do
  read -r signal status <<<"$case"
  run
  wait_for "VERSION ${CHARGEN_VERSION:?ctest passes the version}"
  wait_in_call "$(program_pid)" "the title's pause" sleeping
  if [ "$signal" = INT ]; then keys C-c; else kill -"$signal" "$(program_pid)"; fi
  wait_for_exit $status
  expect_restored
  same_modes
done

# Output stopped with Ctrl-S, the echo of a typed key held by it: a first
# SIGTERM ends the program all the same. Ctrl-Q afterwards lets the
# shell's own output through, should it still be held.
run
wait_for "ENTER 1-6?"
pid=$(program_pid)
keys C-s
keys 5
wait_in_call "$pid" "the echo held by Ctrl-S" write
kill -TERM "$pid"
wait_ended "$pid" "SIGTERM with the output stopped"
keys C-q
wait_for_exit 143
expect_restored
same_modes

# Suspended at the menu with Ctrl-Z and brought back with fg. The shell
# runs it as a job (set -m), as an interactive shell would: the kernel
# ignores a stop request in a process group without a job-control parent.
start_pane "set -m; cd \"$WORK\" && \"$BIN\"; while [ \$? = 148 ]; do echo SUSPENDED; read -r _; fg; done; echo \"EXITED \$?\""
wait_for "ENTER 1-6?"
keys 5
wait_for "ENTER 1-6? 5"
before=$(screen)
keys C-z
wait_for "SUSPENDED"
expect_restored
keys Enter
wait_for_value '#{alternate_on}' 1
wait_for "ENTER 1-6? 5"
[ "$(screen)" = "$before" ] || fail "the screen did not come back as it was"
keys BSpace 6 Enter
wait_for_exit 0
expect_restored
echo "PASS"

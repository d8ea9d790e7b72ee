#!/bin/bash
# Signals in a real terminal: a stop signal at a prompt or during a pause
# ends the program with the terminal restored; a suspend gives the
# terminal back and the screen returns when the program continues.
set -u
BIN=$(realpath "$1")
. "$(dirname "$0")/tmux_lib.sh"
DIR=$(mktemp -d)

# The pane's shell traps SIGINT, or a Ctrl-C that ends the program by
# SIGINT would end the shell as well.
run() { start_pane "trap : INT; cd \"$DIR\" && \"$BIN\"; echo \"EXITED \$?\""; }

# A stop signal while the menu waits for a reply.
for case in "TERM 143 Terminated" "HUP 129 Hangup" "INT 130 Interrupt"; do
  read -r signal status name <<<"$case"
  run
  wait_for "ENTER 1-6?"
  if [ "$signal" = INT ]; then keys C-c; else kill -"$signal" "$(program_pid)"; fi
  wait_for "EXITED $status"
  expect_restored
  screen | grep -qF "chargen: stopped by signal" || fail "no message after SIG$signal"
  screen | grep -qF "($name)" || fail "the message does not name SIG$signal"
done

# A stop signal during the title pause.
for case in "TERM 143" "HUP 129" "INT 130"; do
  read -r signal status <<<"$case"
  run
  wait_for "VERSION 1.1(BETA)"
  if [ "$signal" = INT ]; then keys C-c; else kill -"$signal" "$(program_pid)"; fi
  wait_for "EXITED $status" 2
  expect_restored
done

# Suspended at the menu with Ctrl-Z and brought back with fg. The shell
# runs it as a job (set -m), as an interactive shell would: the kernel
# ignores a stop request in a process group without a job-control parent.
start_pane "set -m; cd \"$DIR\" && \"$BIN\"; while [ \$? = 148 ]; do echo SUSPENDED; read -r _; fg; done; echo \"EXITED \$?\""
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
wait_for "EXITED 0"
expect_restored
echo "PASS"

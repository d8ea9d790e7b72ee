#!/bin/bash
# At a prompt the program sleeps until something happens: over a few
# seconds at rest it is not woken (its voluntary context switches stay
# put), and after each rest it still takes a key, a size change and Ctrl-C
# straight away.
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/tmux_lib.sh"

wake_ups() { awk '/^voluntary_ctxt_switches:/ { print $2 }' "/proc/$pid/status"; }
# The program rests for 3 s; a wait with a time-out would wake it every
# few hundred milliseconds at least. One wake-up is allowed for whatever
# else may touch a process (the terminal server, the kernel).
expect_rest() {
  wait_in_call "$pid" "$1" sleeping  # done with what came just before
  local before after
  before=$(wake_ups)
  sleep 3  # the rest itself: what is counted is the wake-ups in it
  after=$(wake_ups)
  [ $((after - before)) -le 1 ] || fail "woken $((after - before)) times in 3 s at rest ($1)"
}

start_pane "trap : INT; cd \"$WORK\" && \"$BIN\"; echo \"EXITED \$?\""
wait_for "ENTER 1-6?"
pid=$(program_pid)
expect_rest "at the menu"

keys 5
wait_for "ENTER 1-6? 5"
expect_rest "after a key"

tmux_ resize-window -t main -x 60 -y 20
wait_for "60x20."
expect_rest "showing the notice of a small terminal"
tmux_ resize-window -t main -x 80 -y 25
wait_for "ENTER 1-6? 5"
expect_rest "after the size came back"

keys C-c
wait_for_exit 130
expect_restored
echo "PASS"

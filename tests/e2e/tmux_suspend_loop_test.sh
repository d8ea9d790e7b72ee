#!/bin/bash
# Suspending in a real terminal: SIGTSTP, SIGTTIN and SIGTTOU each give the
# terminal back and stop the program, and fg brings the screen back as it
# was; then 500 Ctrl-Z, each typed as soon as the program is back and
# drawing, each suspend it (none is lost while the screen is written).
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/tmux_lib.sh"
DIR=$WORK

# A function, not a loop: the shell breaks out of a loop when its job stops
# on SIGTSTP.
STOPPED='n=0; stopped() { [ $1 -gt 128 ] || { echo "EXITED $1"; return; }; n=$((n + 1)); echo "$n $1" >stops.tmp; mv stops.tmp stops; [ -e hold ] && read -r _; fg; stopped $?; }'
# The shell runs the program as a job (set -m), as an interactive shell
# would, and brings it back each time it stops; the count of stops and the
# status of the last one go to a file. While the file "hold" is there, the
# shell waits for Enter before it brings the program back.
start_pane "set -m; cd \"$DIR\"; $STOPPED; \"$BIN\"; stopped \$?"
wait_for "ENTER 1-6?"
keys 5
wait_for "ENTER 1-6? 5"
before=$(screen)
pid=$(program_pid)

# Waits until the stop count is $1; its status is the second field.
wait_for_stops() {
  poll_until "$WAIT_LIMIT" stop_count_is "$1" && return 0
  ps -o pid,stat,tpgid,cmd -t "$(pane "#{pane_tty}")"
  fail "${2:-stop} did not stop the program within $WAIT_LIMIT s ($POLL_SEEN)"
}
stop_count_is() {
  local count="" status
  read -r count status <"$DIR/stops" 2>/dev/null
  [ "$count" = "$1" ] && return 0
  echo "stops: ${count:-none}, the last status ${status:-none}"
  return 1
}

stops=0
touch "$DIR/hold"
for case in "TSTP 148" "TTIN 149" "TTOU 150"; do
  read -r signal status <<<"$case"
  kill -"$signal" "$pid"
  stops=$((stops + 1))
  wait_for_stops $stops "SIG$signal"
  [ "$(cut -d' ' -f2 "$DIR/stops")" = "$status" ] || fail "SIG$signal: the status is not $status"
  expect_restored
  [ "$signal" = TTOU ] && rm "$DIR/hold"
  keys Enter
  wait_for_value '#{alternate_on}' 1
  wait_for "ENTER 1-6? 5"
  [ "$(screen)" = "$before" ] || fail "after SIG$signal the screen did not come back as it was"
done

# A Ctrl-Z while the game writes: the echo of a key waits on output stopped
# by Ctrl-S; Ctrl-Q lets it through, and then the program stops.
keys C-s
keys 0
wait_in_call "$pid" "the echo held by Ctrl-S" write
keys C-z
keys C-q
stops=$((stops + 1))
wait_for_stops $stops "a Ctrl-Z during a refresh"
wait_for_value '#{alternate_on}' 1
wait_for "ENTER 1-6? 50"
keys BSpace

# Each Ctrl-Z as soon as the program has taken the terminal again.
for ((k = 1; k <= 500; k++)); do
  wait_for_value '#{alternate_on}' 1
  keys C-z
  stops=$((stops + 1))
  wait_for_stops $stops "Ctrl-Z number $k"
done
wait_for "ENTER 1-6? 5"
[ "$(screen)" = "$before" ] || fail "the screen did not come back as it was"
keys BSpace 6 Enter
wait_for_exit 0
expect_restored
echo "PASS"

#!/bin/bash
# The window closed while the game runs as a job of an interactive shell,
# the ordinary way to start it: the shell passes its hang-up on to the job
# and the kernel sends the job's group one of its own. Both are the one
# hang-up, and the character created just before is kept, each of three
# times in a row.
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/tmux_lib.sh"

export HOME=$WORK/home XDG_STATE_HOME=$WORK/state
STATE=$XDG_STATE_HOME/chargen
mkdir -p "$HOME"

for round in 1 2 3; do
  rm -rf "$XDG_STATE_HOME"
  start_pane "cd \"$WORK\" && PS1='READY\$ ' HISTFILE=/dev/null exec bash --norc --noprofile -i"
  wait_for 'READY$'
  keys "\"$BIN\" --seed 1 2>err$round" Enter
  wait_for "ENTER 1-6?"
  keys 1 Enter
  wait_for "DO YOU WISH TO TRY AGAIN?"
  keys N Enter
  create_male_human_fighter "Round$round"
  keys Enter
  wait_for "HIT RETURN TO CONTINUE"
  keys Enter
  wait_for "ENTER 1-6?"
  pid=$(program_pid)
  tmux_ kill-pane -t main
  wait_ended "$pid" "round $round: the program, after the window closed"
  [ -s "$STATE/Round$round.HRO" ] ||
    fail "round $round: the character was not kept; the state folder holds: $(ls -A "$STATE" 2>&1); standard error: $(cat "$WORK/err$round")"
  grep -qF "chargen: the unsaved character is kept in $STATE/Round$round.HRO;" "$WORK/err$round" ||
    fail "round $round: standard error holds: $(cat "$WORK/err$round")"
  grep -qxF "chargen: stopped by signal 1 (Hangup)." "$WORK/err$round" ||
    fail "round $round: no line naming the hang-up: $(cat "$WORK/err$round")"
done
echo "PASS"

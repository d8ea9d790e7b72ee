#!/bin/bash
# A standard error that never drains (a full pipe that nobody reads)
# cannot hold the program's end: at the menu's exit and at the end of the
# input alike, the unsaved character is kept first, and the program ends
# within its own limit for a way out, as after a signal, with the status
# it would have had.
. "$(dirname "$0")/lib.sh" "$1"
export XDG_STATE_HOME=$WORK/state
cd "$WORK" || exit 1
mkfifo stalled
exec {reader}<>stalled # the pipe's reader, which never reads
# Filled until the pipe takes no more (dd then fails on EAGAIN).
dd if=/dev/zero of=stalled bs=4096 count=1024 oflag=nonblock 2>/dev/null
dd if=/dev/zero of=stalled bs=1 count=1 oflag=nonblock 2>/dev/null && fail "the pipe still takes bytes"

# A creation of a human fighter named Bruno, past its sheet to the menu.
creation=$'1\nN\n\n\n7\n3\n1\nBruno\n\n\n'
for end in "the menu's exit" "the end of the input"; do
  rm -rf state
  replies=$creation
  [ "$end" = "the menu's exit" ] && replies+=$'6\n'
  printf '%s' "$replies" | "$BIN" --seed 1 >out 2>stalled &
  pid=$!
  wait_ended "$pid" "$end with standard error stalled"
  wait "$pid"
  status=$?
  [ $status = 0 ] || fail "$end with standard error stalled: status $status"
  [ "$(head -n1 state/chargen/Bruno.HRO 2>/dev/null | tr -d '\r')" = '"Bruno"' ] ||
    fail "$end with standard error stalled: the character was not kept: $(ls -A state/chargen 2>&1)"
done
exec {reader}<&-
echo "PASS"

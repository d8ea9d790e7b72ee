#!/bin/bash
# The waits of lib.sh themselves. A job that is sent a stop signal before
# it has become its program does not take the script's work folder with
# it. wait_ended, given up, kills the process it waited for before the
# script fails, and says what it saw. file_holds_lines counts the lines
# that hold the text, and shows the count and the file's end until then.
. "$(dirname "$0")/lib.sh" "$1"
cd "$WORK" || exit 1

# Sent at once, the signal finds the job still a copy of the script, with
# the script's traps; it may then run one, or be lost as the copy becomes
# sleep. Either way the job is done with the traps once it has ended or
# become sleep. (A job starts with SIGINT ignored: not that one.)
ended_or_asleep() {
  process_gone "$1" && return 0
  local name=""
  read -r name <"/proc/$1/comm"
  [ "$name" = sleep ]
}
for signal in TERM HUP; do
  for ((i = 0; i < 20; i++)); do
    sleep 600 &
    kill -"$signal" $!
    wait_until "a job sent SIG$signal at its start did not end or become its program" ended_or_asleep $!
    kill -KILL $! 2>/dev/null
    { wait $!; } 2>/dev/null
    [ -d "$WORK" ] || { echo "FAIL: a job sent SIG$signal at its start removed the work folder"; exit 1; }
  done
done 2>/dev/null  # the notes of the shell's copies that a signal ended

# A script of its own, with a limit of a second, waits for a process that
# never ends.
cat >gives_up.sh <<EOF
. "$E2E/lib.sh" "$BIN"
PROGRAM_END_LIMIT=1
sleep 600 &
echo \$! >"$WORK/sleeper"
wait_ended \$! "a sleeper"
echo "went on"
EOF
bounded bash gives_up.sh >gives_up.out 2>&1
status=$?
sleeper=$(cat sleeper)
[ "$status" = 1 ] || fail "a wait_ended given up: status $status: $(cat gives_up.out)"
grep -qF "FAIL: a sleeper: process $sleeper did not end: not within 1 s; the last look saw: still running: state S" gives_up.out ||
  fail "a wait_ended given up says: $(cat gives_up.out)"
grep -q 'went on' gives_up.out && fail "the script went on after wait_ended gave up"
wait_ended "$sleeper" "the process that wait_ended gave up on, which it should have killed"

printf 'ENTER 1-6? 1\nTHE SHEET\nENTER 1-6? \n' >out
while IFS='|' read -r times expected seen; do
  file_holds_lines out 'ENTER 1-6?' "$times" >said
  status=$?
  [ "$status" = "$expected" ] || fail "the menu $times times: status $status: $(cat said)"
  [ -z "$seen" ] || grep -qF "$seen" said || fail "the menu $times times: it says: $(cat said)"
done <<CASES
1|0|
2|0|
3|1|2 of 3; the last lines: ENTER 1-6? 1
CASES
file_holds_lines none 'ENTER 1-6?' 1 >said && fail "a file that is not there holds the text"
grep -qxF "no file none" said || fail "a file that is not there: it says: $(cat said)"
echo "PASS"

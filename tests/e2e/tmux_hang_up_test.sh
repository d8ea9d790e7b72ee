#!/bin/bash
# The terminal hangs up (its window is closed) at a prompt, in a pause and
# during a print; or SIGHUP comes during a print. Each time the program
# ends as a hang-up ends it: status 129, and the line naming the signal on
# standard error (a file here, as the terminal is gone). The shell around
# it outlives the hang-up (it traps SIGHUP, which the program does not
# inherit), so that it can record the status. Started with SIGHUP ignored
# (nohup), the program ends instead as one whose output has failed.
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/tmux_lib.sh"
. "$E2E/cups/mute_server.sh"

export HOME=$WORK/home
mkdir -p "$HOME" "$WORK/run"
start_mute_server
export CUPS_SERVER=$MUTE_SERVER

start_pane "exec sleep 600"
start_case() {
  tmux_ new-window -d -t main -n "$1" \
    "trap ${2:-:} HUP; cd \"$WORK/run\" && \"$BIN\" 2>\"$WORK/$1.err\"; echo \$? >\"$WORK/$1.status\""
}
# The print has begun once the screen is cleared.
start_print() {
  window_wait_for "$1" "ENTER 1-6?"
  win send-keys "$1" 5 Enter
  wait_until "window $1: the print did not begin" output_is 0 win display-message "$1" -p '#{cursor_y}'
}

start_case prompt
window_wait_for prompt "ENTER 1-6?"
win kill-window prompt

# Held (SIGSTOP) in the title's pause while the terminal goes, then let go.
start_case pause
window_wait_for pause "THE MAIN MENU FOLLOWS IN A MOMENT"
pid=$(window_pid pause)
kill -STOP "$pid"
win kill-window pause
kill -CONT "$pid"

start_case print
start_print print
win kill-window print

start_case signal
start_print signal
kill -HUP "$(window_pid signal)"

start_case nohup "''"
window_wait_for nohup "ENTER 1-6?"
win kill-window nohup

# The print cases wait out the silent server's reply time.
wait_status() {
  wait_until_within "$PROGRAM_END_LIMIT" "$1: the program did not end" test -s "$WORK/$1.status"
}
for id in prompt pause print signal; do
  wait_status $id
  [ "$(cat "$WORK/$id.status" 2>/dev/null)" = 129 ] ||
    fail "$id: status $(cat "$WORK/$id.status" 2>/dev/null), not 129 ($(cat "$WORK/$id.err"))"
  grep -qF "chargen: stopped by signal 1 (Hangup)." "$WORK/$id.err" ||
    fail "$id: standard error holds: $(cat "$WORK/$id.err")"
done
wait_status nohup
[ "$(cat "$WORK/nohup.status" 2>/dev/null)" = 1 ] || fail "nohup: status $(cat "$WORK/nohup.status")"
[ "$(cat "$WORK/nohup.err")" = "chargen: standard output failed: Input/output error." ] ||
  fail "nohup: standard error holds: $(cat "$WORK/nohup.err")"
echo "PASS"

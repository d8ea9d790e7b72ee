#!/bin/bash
# Keys typed while a print waits on a print server that never answers are
# dropped: the time-out message that follows stays on the screen, and the
# menu below it takes only what is typed after it. Then, with nothing
# listening where the print server should be, the print fails at once as
# a printer that is not there.
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/tmux_lib.sh"
. "$E2E/cups/mute_server.sh"

export HOME=$WORK/home
mkdir -p "$HOME" "$WORK/run"
start_mute_server

print_on() {
  start_pane "cd \"$WORK/run\" && CUPS_SERVER=$1 \"$BIN\"; echo \"EXITED \$?\""
  wait_for "ENTER 1-6?"
  keys 5 Enter
}

TIMEOUT="Device Timeout Error in Printer Report Module. Make sure printer is turned on an"
print_on "$MUTE_SERVER"
wait_for_value '#{cursor_y}' 0  # the cleared screen: the print has begun
# Each of these would answer the menu: create a character, then its first
# question.
keys 1 Enter Y Enter
wait_for "$TIMEOUT"
# Typed now, it lands behind whatever the program still held.
keys 6
wait_for "ENTER 1-6? 6"
screen | head -n1 | grep -qF "$TIMEOUT" || fail "the message is gone"
[ "$(screen | grep -c 'ENTER 1-6?')" = 1 ] || fail "the typed-ahead keys answered the menu"
keys Enter
wait_for_exit 0

# Nobody listens on this port any more.
stop_mute_server
print_on "$MUTE_SERVER"
wait_for "Device Unavailable Error in Printer Report Module."
keys 6 Enter
wait_for_exit 0
echo "PASS"

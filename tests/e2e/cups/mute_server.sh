# A print server that accepts a connection and never answers (the test
# recorder in its "mute" mode), stopped when the script ends.
# Usage: . lib.sh "$1"; . cups/mute_server.sh; start_mute_server
# Sets MUTE_SERVER to its address (HOST:PORT) for CUPS_SERVER; the count of
# connections it has taken is in WORK/mute.port.accepted (wait_accepted mute).
. "$(dirname "${BASH_SOURCE[0]}")/recorder.sh"
stop_mute_server() { stop_recorder mute; }
start_mute_server() {
  unset LPDEST PRINTER CUPS_SERVER  # no other print server, nor a printer of the system's
  start_recorder mute mute || return 1
  MUTE_SERVER=$RECORDER_ADDRESS
}

# A print server that accepts a connection and never answers (the test
# recorder in its "mute" mode), stopped when the script ends.
# Usage: . lib.sh "$1"; . cups/mute_server.sh; start_mute_server
# Sets MUTE_SERVER to its address (HOST:PORT) for CUPS_SERVER.
MUTE_SERVER_PID=""
stop_mute_server() {
  if [ -n "$MUTE_SERVER_PID" ]; then
    kill "$MUTE_SERVER_PID" 2>/dev/null
    wait "$MUTE_SERVER_PID" 2>/dev/null
    MUTE_SERVER_PID=""
  fi
  true
}
start_mute_server() {
  unset LPDEST PRINTER CUPS_SERVER  # no other print server, nor a printer of the system's
  on_exit stop_mute_server
  "${CHARGEN_RECORDER:?ctest passes the recorder}" mute "$WORK/mute.port" &
  MUTE_SERVER_PID=$!
  until [ -s "$WORK/mute.port" ]; do sleep 0.1; done
  MUTE_SERVER="127.0.0.1:$(cat "$WORK/mute.port")"
}

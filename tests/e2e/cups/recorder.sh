# The stand-in printer (recorder.cpp) for the print tests, sourced after
# lib.sh. start_recorder NAME MODE [DIR] starts one in MODE (record, keeping
# each job in DIR; mute; trickle) and waits until it listens: its port is
# in WORK/NAME.port, the count of connections it has accepted in
# WORK/NAME.port.accepted. It sets RECORDER_ADDRESS (127.0.0.1:PORT); the
# recorder is stopped when the script ends, or before by stop_recorder NAME.
# wait_accepted NAME [N] waits until it has accepted N connections (1).
declare -gA RECORDERS=()
stop_recorder() {
  local pid=${RECORDERS[$1]:-}
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    unset "RECORDERS[$1]"
  fi
  true
}
stop_recorders() {
  local name
  for name in "${!RECORDERS[@]}"; do stop_recorder "$name"; done
}
on_exit stop_recorders

start_recorder() {
  local name=$1 mode=$2
  stop_recorder "$name"
  rm -f "$WORK/$name.port" "$WORK/$name.port.accepted"
  "${CHARGEN_RECORDER:?ctest passes the recorder}" "$mode" "$WORK/$name.port" "${@:3}" \
    2>"$WORK/$name.err" &
  RECORDERS[$name]=$!
  wait_until "the $mode recorder $name did not start" recorder_listens "$name" || return 1
  RECORDER_ADDRESS="127.0.0.1:$(cat "$WORK/$name.port")"
}
recorder_listens() {
  [ -s "$WORK/$1.port" ] && return 0
  kill -0 "${RECORDERS[$1]}" 2>/dev/null || echo "it ended: $(cat "$WORK/$1.err")"
  return 1
}

wait_accepted() {
  wait_until "the recorder $1 did not accept connection ${2:-1}" recorder_accepted "$1" "${2:-1}"
}
recorder_accepted() {
  local count
  count=$(cat "$WORK/$1.port.accepted" 2>/dev/null)
  [ "${count:-0}" -ge "$2" ] && return 0
  echo "${count:-0} accepted"
  return 1
}

#!/bin/bash
# Every signal the system has whose default ends the process, sent at the
# main menu's prompt and during the title pause: the terminal's modes are
# as before, the alternate screen is left and the shell sees the status
# 128 + the signal. The list comes from the shell's own table of signals
# (real-time ones included); only those whose default ignores, continues
# or stops, and SIGKILL, which no program can catch, are left out. Each
# case has a window of its own on one tmux server.
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/tmux_lib.sh"
DIR=$WORK
# A sanitizer's own report on SIGSEGV, SIGBUS or SIGFPE would replace the
# default action that the shell is to see.
export ASAN_OPTIONS=handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0
export UBSAN_OPTIONS=$ASAN_OPTIONS

SIGNALS=()
for ((n = 1; n <= 64; n++)); do
  # No name: a signal the C library keeps for itself (before SIGRTMIN).
  name=$(kill -l "$n" 2>/dev/null)
  [ -n "$name" ] || continue
  case $name in
    CHLD | CONT | URG | WINCH | KILL | STOP | TSTP | TTIN | TTOU) ;;
    *) SIGNALS+=("$n") ;;
  esac
done
for name in STKFLT RTMIN RTMAX; do
  [[ " ${SIGNALS[*]} " == *" $(kill -l "$name") "* ]] || fail "SIG$name is not in the table"
done

start_pane "exec sleep 600"
# Starts case $1 in a window of its own.
start_case() {
  tmux_ new-window -d -t main -n "$1" \
    "ulimit -c 0; cd \"$DIR\" && stty -a >\"$1.before\"; \"$BIN\"; s=\$?; stty -a >\"$1.after\"; echo \"EXITED \$s\"; exec sleep 600"
}

# At the prompt: every case started at once, then each one signalled.
for n in "${SIGNALS[@]}"; do start_case "prompt$n"; done
for n in "${SIGNALS[@]}"; do
  window_wait_for "prompt$n" "ENTER 1-6?"
  pid=$(window_pid "prompt$n")
  wait_in_call "$pid" "window prompt$n" sleeping
  kill -"$n" "$pid"
done

# In the pause: the program is held (SIGSTOP) once the title has shown,
# given the signal and let go, so that the signal meets it in the pause
# however slow the machine; one case after another, as the pause is short.
for n in "${SIGNALS[@]}"; do
  start_case "pause$n"
  window_wait_for "pause$n" "THE MAIN MENU FOLLOWS IN A MOMENT"
  pid=$(window_pid "pause$n")
  kill -STOP "$pid"
  kill -"$n" "$pid"
  kill -CONT "$pid"
done

for place in prompt pause; do
  for n in "${SIGNALS[@]}"; do
    id=$place$n
    what="SIG$(kill -l "$n") $([ $place = prompt ] && echo "at the prompt" || echo "in the pause")"
    window_wait_for_exit "$id" $((128 + n))
    [ "$(win display-message "$id" -p '#{alternate_on}')" = 0 ] || fail "$what: the alternate screen is still on"
    cmp -s "$DIR/$id.before" "$DIR/$id.after" ||
      fail "$what: the terminal's modes changed: $(diff "$DIR/$id.before" "$DIR/$id.after")"
  done
done
echo "PASS (${#SIGNALS[@]} signals)"

# Shared by the end-to-end scripts, sourced first of all:
#   . "$(dirname "$0")/lib.sh" "$1"
# BIN is the program under test (the script's argument, made absolute),
# E2E this folder, WORK a fresh folder of the script's own that goes when
# the script ends, however it ends. on_exit COMMAND runs COMMAND at the end
# (the last one given first), before WORK is removed. fail TEXT ends the
# script as failed; a script may define fail_details to show more first;
# failed TEXT (below) notes a failure and lets the script go on.
set -u
BIN=$(realpath "${1:?usage: SCRIPT PATH/TO/chargen}")
E2E=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/chargen-e2e.XXXXXX")
FAILED_CHECKS=$WORK/.failed-checks  # see failed below
# The program writes in the locale's character set: the scripts read what
# it writes as UTF-8, whatever locale the caller has (stand_ins_test.sh
# tries the others, and a script may still unset it for a run).
export LC_ALL=C.UTF-8

EXIT_STEPS=()
on_exit() { EXIT_STEPS+=("$1"); }
run_exit_steps() {
  local status=$? i noted=""
  # A job of the script signalled before it has become its program still
  # runs the script's traps: only the script itself cleans up.
  [ "$BASHPID" = "$$" ] || return 0
  for ((i = ${#EXIT_STEPS[@]} - 1; i >= 0; i--)); do eval "${EXIT_STEPS[i]}"; done
  [ -s "$FAILED_CHECKS" ] && noted=yes
  cd / || true  # WORK may be the current folder
  chmod -R u+rwx "$WORK" 2>/dev/null
  rm -rf "$WORK"
  # A script that noted a failed check fails, whatever way it ends.
  if [ "$status" = 0 ] && [ -n "$noted" ]; then exit 1; fi
}
trap run_exit_steps EXIT
# A script stopped by ctest's time-out or a Ctrl-C still cleans up.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The line goes to standard error too when standard output is taken (a
# failure inside "$(...)" ends only that subshell, but is still seen).
fail_details() { :; }
fail() {
  echo "FAIL: $*"
  [ -t 1 ] || [ "$BASH_SUBSHELL" = 0 ] || echo "FAIL: $*" >&2
  fail_details
  exit 1
}

# failed TEXT: notes a check that failed and goes on, so that one run shows
# every check that failed; the script then ends as failed however it ends.
# The note is a line in a file of WORK's: a check inside a subshell or a
# pipeline counts as well. checks_done ends the script: PASS, or how many
# checks failed.
failed() {
  echo "FAIL: $*"
  [ -t 1 ] || [ "$BASH_SUBSHELL" = 0 ] || echo "FAIL: $*" >&2
  echo >>"$FAILED_CHECKS"
}
checks_done() {
  if [ -s "$FAILED_CHECKS" ]; then
    echo "$(wc -l <"$FAILED_CHECKS") checks failed"
    exit 1
  fi
  echo "PASS"
  exit 0
}

# --- Waits. A test waits for the event it needs, never for a time: each
# wait below ends at the first sign of what it waits for. Its limit only
# catches a hang, so it is generous, for a machine loaded many times over;
# a wait that reaches it fails, saying what it waited for and what it saw.
#
# WAIT_LIMIT: the most any wait lasts (a screen, a file, a server, a state).
# PROGRAM_END_LIMIT: the most a program is given to end, once it has been
# told to (a signal, its exit, its terminal closed) or for a whole run on
# a pipe (`bounded`). It is above the program's own longest limit (a print
# gives up after 15 s) with room for a sanitizer's exit.
WAIT_LIMIT=60
PROGRAM_END_LIMIT=120
# The same limits for the helpers in Python (pty_session.py).
export E2E_DEADLINE=$WAIT_LIMIT E2E_PROGRAM_END_LIMIT=$PROGRAM_END_LIMIT

# wait_until WHAT COMMAND [ARGS...]: runs COMMAND until it succeeds, for up
# to WAIT_LIMIT seconds; on giving up, fails with "WHAT" and the output of
# COMMAND's last run (so a command that prints what it looked at says what
# was seen). Status 1 after the failure where `fail` does not exit.
wait_until() { wait_until_within "$WAIT_LIMIT" "$@"; }
# wait_until_within SECONDS WHAT COMMAND [ARGS...]: the same, with a limit.
wait_until_within() {
  local limit=$1 what=$2
  shift 2
  poll_until "$limit" "$@" && return 0
  fail "$what: not within $limit s${POLL_SEEN:+; the last look saw: $POLL_SEEN}"
  return 1
}
# poll_until SECONDS COMMAND [ARGS...]: the wait itself, for a caller that
# handles giving up (status 1) on its own. Either way POLL_SEEN is then the
# output of COMMAND's last run (after a wait_until as well).
# It looks often at first (most events come soon), then less often; what
# COMMAND prints goes to a file of WORK's rather than through a subshell,
# as a wait on a loaded machine is quicker the fewer processes each look
# starts (and a test for a wait should start few).
poll_until() {
  local deadline=$((SECONDS + $1)) looks=0 seen=$WORK/.seen.$BASHPID
  shift
  until "$@" >"$seen" 2>&1; do
    [ -e "$seen" ] || fail "the work folder $WORK is gone: no wait can keep what it sees"
    if ((SECONDS >= deadline)); then
      IFS= read -r -d '' POLL_SEEN <"$seen"
      POLL_SEEN=${POLL_SEEN%$'\n'}
      return 1
    fi
    looks=$((looks + 1))
    if ((looks < 50)); then sleep 0.01; else sleep 0.05; fi
  done
  IFS= read -r -d '' POLL_SEEN <"$seen"
  POLL_SEEN=${POLL_SEEN%$'\n'}
  return 0
}
# output_is EXPECTED COMMAND [ARGS...]: a test for wait_until that prints
# COMMAND's output and succeeds when it is EXPECTED.
output_is() {
  local out
  out=$("${@:2}" 2>&1)
  echo "$out"
  [ "$out" = "$1" ]
}
# file_holds FILE TEXT: a test for wait_until, true once FILE holds the
# fixed text TEXT (its last lines are what it saw).
file_holds() {
  grep -aqF -- "$2" "$1" 2>/dev/null && return 0
  if [ -e "$1" ]; then tail -c 300 "$1"; else echo "no file $1"; fi
  return 1
}
# file_holds_lines FILE TEXT N: a test for wait_until, true once N lines or
# more of FILE hold the fixed text TEXT (the count and its last lines are
# what it saw): the Nth menu of a program fed replies, say.
file_holds_lines() {
  local count
  count=$(grep -acF -- "$2" "$1" 2>/dev/null)
  [ "${count:-0}" -ge "$3" ] && return 0
  if [ -e "$1" ]; then echo "${count:-0} of $3; the last lines: $(tail -c 300 "$1")"; else echo "no file $1"; fi
  return 1
}

# wait_ended PID WHAT: waits up to PROGRAM_END_LIMIT for process PID (a
# child or not) to end; one that still runs is killed (before `fail` ends
# the script, which would leave it running) and the test fails.
wait_ended() {
  poll_until "$PROGRAM_END_LIMIT" process_gone "$1" && return 0
  kill -KILL "$1" 2>/dev/null
  fail "$2: process $1 did not end: not within $PROGRAM_END_LIMIT s; the last look saw: $POLL_SEEN"
  return 1
}
# What it prints of a process still running is read from /proc without a
# process of its own: many lanes side by side may each wait on one.
process_gone() {
  kill -0 "$1" 2>/dev/null || return 0
  local stat="" wchan="" args=()
  read -r stat <"/proc/$1/stat" 2>/dev/null
  stat=${stat##*) }
  # A zombie has ended: only its parent has not looked yet.
  [ "${stat%% *}" = Z ] && return 0
  read -r wchan <"/proc/$1/wchan" 2>/dev/null
  mapfile -d '' -t args <"/proc/$1/cmdline" 2>/dev/null
  echo "still running: state ${stat%% *}, in ${wchan:-?}: ${args[*]}"
  return 1
}
# The state letter of process $1 (R, S, D, T, Z...), read without a process
# of its own.
process_state() {
  local stat
  read -r stat <"/proc/$1/stat" 2>/dev/null || return 1
  stat=${stat##*) }
  echo "${stat%% *}"
}

# bounded COMMAND [ARGS...]: runs a program that must end by itself (on a
# pipe, say), killed after PROGRAM_END_LIMIT as a hang; status 124 then.
bounded() { timeout -k 5 "$PROGRAM_END_LIMIT" "$@"; }

# wait_in_call PID WHAT CALL...: waits until the main thread of process PID
# sits in one of the system calls named (read, write, or any of `sleeping`:
# the calls a program waits for time or input in), so that a signal sent
# next is known to reach it there rather than before. Where the numbers of
# the calls are not known, a process asleep in any call counts.
wait_in_call() {
  local pid=$1 what=$2 name numbers=""
  shift 2
  for name in "$@"; do numbers="$numbers $(syscall_numbers "$name")"; done
  wait_until "$what: process $pid did not come to wait in $*" in_call "$pid" "$numbers"
}
in_call() {
  local now="" rest
  read -r now rest <"/proc/$1/syscall" 2>/dev/null
  if [ -z "${2// /}" ]; then
    [ "$(process_state "$1")" = S ] && return 0
  else
    [[ " $2 " == *" $now "* ]] && return 0
  fi
  echo "in call ${now:-?}, state $(process_state "$1")"
  return 1
}
syscall_numbers() {
  case "$(uname -m)/$1" in
    x86_64/read) echo 0 ;;
    x86_64/write) echo 1 ;;
    x86_64/sleeping) echo 7 23 35 128 230 232 270 271 281 ;;
    aarch64/read) echo 63 ;;
    aarch64/write) echo 64 ;;
    aarch64/sleeping) echo 22 72 73 101 115 137 ;;
  esac
}

# Shared by the tmux end-to-end tests: a private tmux server holding one
# 80x25 pane, and waits on what the pane shows, each bounded by the limits
# of lib.sh (wait_until). A failure shows the pane; the server goes when
# the script ends.
# Usage: . lib.sh "$1"; . tmux_lib.sh; start_pane COMMAND; wait_for TEXT; ...
# The waits: wait_for TEXT, wait_for_exit STATUS (the pane's "EXITED
# STATUS"), wait_for_value FORMAT VALUE, window_wait_for NAME TEXT,
# window_wait_for_exit NAME STATUS; program_pid and window_pid NAME wait
# for the program's process. start_recorded_pane COMMAND keeps every byte
# the program writes in $WORK/sent.

if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIP: tmux is not installed"
  exit 77
fi

TMUX_SOCKET=
PANES_STARTED=0
unset TMUX
# The sockets are in a folder of WORK's (no file beside the program's own),
# so that they go with it.
mkdir -p "$WORK/tmux"
tmux_() { LC_ALL=C.UTF-8 tmux -S "$TMUX_SOCKET" -f /dev/null "$@"; }
# The panes' processes are killed before the server: a program closed by
# its pane's hang-up could otherwise outlive the test (a sanitizer build's
# leak check at exit waits for ever on a tracer that the hang-up ended).
kill_panes() {
  local pane
  for pane in $(tmux_ list-panes -a -F '#{pane_pid}' 2>/dev/null); do
    kill -KILL -- "-$pane" 2>/dev/null || kill -KILL "$pane" 2>/dev/null
  done
}
stop_tmux() {
  [ -n "$TMUX_SOCKET" ] && { kill_panes; tmux_ kill-server >/dev/null 2>&1; }
  true
}
on_exit stop_tmux

fail_details() {
  echo "--- the pane shows:"
  screen
}

# Starts COMMAND (a shell command line) in a detached pane of 80 columns
# and ROWS rows (default 25), on a server of its own (a server being killed
# still holds its socket for a moment). The pane stays after the command
# so that its end can be seen.
start_pane() {
  [ -n "$TMUX_SOCKET" ] && { kill_panes; tmux_ kill-server >/dev/null 2>&1; }
  PANES_STARTED=$((PANES_STARTED + 1))
  TMUX_SOCKET="$WORK/tmux/$PANES_STARTED"
  tmux_ new-session -d -x 80 -y "${2:-25}" -s main "$1; exec sleep 600" || fail "tmux did not start"
}

# Starts COMMAND in the pane as start_pane does, once every byte written to
# the pane is being kept in $WORK/sent (escape sequences and all, however
# briefly they show).
start_recorded_pane() {
  # The pane's shell waits on a pipe until the recording runs: the test's
  # one line is the event, both ends bounded by the one limit.
  rm -f "$WORK/go" && mkfifo "$WORK/go" || fail "no pipe for the pane's start"
  start_pane "timeout $WAIT_LIMIT sh -c 'read -r _ <\"$WORK/go\"'; $1" "${2:-25}"
  tmux_ pipe-pane -o -t main "cat >\"$WORK/sent\"" || fail "the pane's output cannot be recorded"
  timeout "$WAIT_LIMIT" sh -c 'echo go >"$1"' sh "$WORK/go" ||
    fail "the pane did not wait for its recording within $WAIT_LIMIT s"
}

screen() { tmux_ capture-pane -p -t main; }
pane() { tmux_ display-message -p -t main "$1"; }
keys() { tmux_ send-keys -t main "$@"; }

# Waits until the pane shows the fixed text $1. (A second argument, once a
# limit in seconds, is ignored: every wait has the limits of lib.sh.)
wait_for() { wait_until "\"$1\" did not show" shows main "$1"; }
# Waits until the pane shows "EXITED $1", the line its shell writes after
# the program, within the time a program has to end.
wait_for_exit() {
  wait_until_within "$PROGRAM_END_LIMIT" "the program did not end with status $1" \
    shows main "EXITED $1" -x
}
# shows TARGET TEXT [-x]: true when pane TARGET shows the fixed text TEXT
# (with -x, as a whole line). A failure shows the main pane; another one
# is shown here.
shows() {
  [ "$1" = main ] && { screen | grep -qF ${3:-} -- "$2"; return; }
  local seen
  seen=$(tmux_ capture-pane -p -t "$1")
  grep -qF ${3:-} -- "$2" <<<"$seen" && return 0
  echo "$seen"
  return 1
}

# Waits until the pane's format $1 has the value $2.
wait_for_value() { wait_until "$1 is not $2" output_is "$2" pane "$1"; }

# The process started by the shell of pane $1 (a tmux target); $2 names
# the pane in the failure.
pane_child_pid() {
  local shell_pid
  shell_pid=$(tmux_ display-message -p -t "$1" '#{pane_pid}')
  wait_until "$2: no program process under the pane's shell" first_child "$shell_pid" &&
    echo "$POLL_SEEN"
}
# The first child of process $1, from the kernel's list where it keeps one.
first_child() {
  local pid="" rest
  if [ -r "/proc/$1/task/$1/children" ]; then
    read -r pid rest <"/proc/$1/task/$1/children"
  else
    pid=$(ps -o pid= --ppid "$1" | head -n1 | tr -d ' ')
  fi
  [ -n "$pid" ] && echo "$pid"
}
program_pid() { pane_child_pid main "the pane"; }

# Windows beside the main pane, one per case, named after it: win
# TMUX-COMMAND NAME ARGS... runs a tmux command on window NAME.
win() { tmux_ "$1" -t "main:$2" "${@:3}"; }
window_screen() { win capture-pane "$1" -p; }
window_pid() { pane_child_pid "main:$1" "window $1"; }
# Waits until window $1 shows the fixed text $2.
window_wait_for() { wait_until "window $1: \"$2\" did not show" shows "main:$1" "$2"; }
# Waits until window $1 shows "EXITED $2", within the time a program has to end.
window_wait_for_exit() {
  wait_until_within "$PROGRAM_END_LIMIT" "window $1: the program did not end with status $2" \
    shows "main:$1" "EXITED $2" -x
}

# After the program: the alternate screen is off, the cursor is visible,
# the cursor keys are back in their normal mode.
expect_restored() {
  wait_for_value '#{alternate_on}' 0
  [ "$(pane '#{cursor_flag}')" = 1 ] || fail "the cursor is still hidden"
  [ "$(pane '#{keypad_cursor_flag}')" = 0 ] || fail "the cursor keys are still in keypad mode"
}

# At the main menu: reads the character in file $1 and comes back to the
# menu past its sheet.
read_from_disk() {
  keys 2 Enter
  wait_for "ENTER FILENAME OR (?) ?"
  keys "$1" Enter
  wait_for "RETURN WHEN READY TO CONTINUE?"
  keys Enter
  wait_for "HIT RETURN TO CONTINUE"
  keys Enter
  wait_for "ENTER 1-6?"
}

# In a creation, at the first question of the typed scores: types $1 for
# the strength, $2 for its bonus, $3-$7 for the other five, each once its
# question shows.
type_scores() {
  local prompt
  for prompt in "STRENGTH =?" "STRENGTH BONUS?" "INTELLIGENCE =?" "WISDOM =?" "DEXTERITY =?" \
    "CONSTITUTION =?" "CHARISMA =?"; do
    wait_for "$prompt"
    keys "$1" Enter
    shift
  done
}

# In a creation, at the question of the sex: a male human fighter of the
# first alignment named $1, up to the prompt below his sheet.
create_male_human_fighter() {
  wait_for "IS THIS CHARACTER (M)ALE OR (F)EMALE ?"
  keys Enter
  wait_for "WHICH WOULD YOU LIKE TO CHOOSE FIRST?"
  keys Enter
  wait_for "WHICH RACE DO YOU PREFER (1-7)?"
  keys 7 Enter
  wait_for "WHICH CLASS DO YOU PREFER (1-10)?"
  keys 3 Enter
  wait_for "WHICH ALIGNMENT WOULD YOU PREFER?"
  keys 1 Enter
  wait_for "WHAT NAME WILL THIS CHARACTER GO BY?"
  keys "$1" Enter
  wait_for "RETURN WHEN READY TO CONTINUE?"
}

MENU_ROWS='               MAIN MENU


1     CREATE CHARACTER
2     READ CHARACTER FROM DISK
3     VISIT THE TRADING POST
4     SAVE CHARACTER TO DISK
5     SAVE CHARACTER TO PRINTER
6     EXIT TO SYSTEM


ENTER 1-6?'

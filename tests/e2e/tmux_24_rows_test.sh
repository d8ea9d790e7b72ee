#!/bin/bash
# A terminal of 80x24, the size most terminal windows open with, plays the
# game: it shows the 80x25 screen through the 24 rows that hold the cursor
# (rows 1-24, or 2-25 while the cursor is on row 25). Every screen here is
# compared row by row with the 80x25 screen the program shows: that of a
# second pane at 80x25 fed the same keys (both programs roll the dice of
# one seed), then that of the same pane made 80x25, and 24 rows again.
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/tmux_lib.sh"

# A pane's rows, each ended by "|" so that blank ones count, and its cursor.
view() {
  tmux_ capture-pane -p -t "$1" | sed 's/$/|/'
  tmux_ display-message -p -t "$1" '#{cursor_x},#{cursor_y}'
}

# The part of an 80x25 view that 24 rows show, the cursor moved with it.
window_of() {
  local cursor x y top
  cursor=$(tail -n1 <<<"$1")
  x=${cursor%,*}
  y=${cursor#*,}
  top=0
  [ "$y" = 24 ] && top=1
  sed -n "$((top + 1)),$((top + 24))p" <<<"$1"
  echo "$x,$((y - top))"
}

# Resizes the main pane to 80 columns and $1 rows, and waits until its
# terminal has the size: the program has then been told, and serves the
# change before it takes another key. (The pane itself shows its new size
# at once, with its own idea of what moves.)
size() {
  tmux_ resize-window -t main -x 80 -y "$1"
  wait_until "the pane's terminal did not become 80x$1" output_is "$1 80" stty -F "$PANE_TTY" size
}
# A test for wait_until: the main pane shows what the twin shows, through
# 24 rows when $1 is "window", whole when it is "whole"; what it saw is both.
like_twin() {
  local main twin
  main=$(view main)
  twin=$(view twin)
  [ "$1" = window ] && twin=$(window_of "$twin")
  [ "$main" = "$twin" ] && return 0
  printf '%s\n--- the main pane shows\n%s\n--- the 80x25 twin shows (its %s)\n%s\n' \
    "(below)" "$main" "$1" "$twin"
  return 1
}
expect_like_twin() { wait_until "$2" like_twin "$1"; }

# The screen with text $1 in both panes: the main one at 24 rows shows the
# window of the twin's.
check_twin() {
  wait_for "$1"
  expect_like_twin window "$2: the 24 rows are not the window of the 80x25 screen"
}
# The same, then through a size change each way, with and without the
# notice of a terminal too small in between (after which the program draws
# the whole screen afresh).
check() {
  check_twin "$1" "$2"
  size 23
  wait_for "this one is 80x23."
  size 25
  expect_like_twin whole "$2: not shown whole at 80x25 after the notice"
  size 24
  expect_like_twin window "$2: not shown again at 80x24"
  size 25
  expect_like_twin whole "$2: not shown whole at 80x25"
  size 23
  wait_for "this one is 80x23."
  size 24
  expect_like_twin window "$2: not shown again at 80x24 after the notice"
}
both() {
  keys "$@"
  tmux_ send-keys -t twin "$@"
}

# The title shows for a moment only: each program is held (SIGSTOP) in
# the title's pause, its first wait of any kind. Each pane runs a shell that
# stops itself and then becomes the program, so that the program's process
# is known before it starts; once let go, a loop of the shell's own commands
# (quick even on a loaded machine) watches for the first wait.
held_start() {
  echo "cd \"$WORK/$1\" && sh -c 'kill -STOP \$\$; exec \"\$0\" --seed 24' \"$BIN\""
}
mkdir "$WORK/short" "$WORK/twin"
start_pane "$(held_start short); echo \"EXITED \$?\"" 24
PANE_TTY=$(pane '#{pane_tty}')
tmux_ new-session -d -x 80 -y 25 -s twin "$(held_start twin); exec sleep 600" ||
  fail "the second pane did not start"
stopped() { [ "$(process_state "$1")" = T ] || { echo "not stopped"; return 1; }; }
# Sets HELD to the program of pane $1, held in its title's pause. (Where
# the numbers of the calls are not known, a program asleep counts.)
hold_in_title() {
  local pid numbers now rest deadline=$((SECONDS + WAIT_LIMIT))
  pid=$(pane_child_pid "$1" "pane $1")
  wait_until "pane $1: the program's shell did not stop itself" stopped "$pid"
  numbers=" $(syscall_numbers sleeping) "
  kill -CONT "$pid"
  while ((SECONDS < deadline)); do
    if [ -n "${numbers// /}" ]; then
      read -r now rest <"/proc/$pid/syscall" || break
      [[ "$numbers" == *" $now "* ]] || continue
    else
      read -r _ _ now rest <"/proc/$pid/stat" || break
      [ "$now" = S ] || continue
    fi
    kill -STOP "$pid"
    HELD=$pid
    return 0
  done
  fail "pane $1: the program did not come to its title's pause (last seen: ${now:-nothing})"
}
hold_in_title main
main_pid=$HELD
hold_in_title twin
twin_pid=$HELD
check_twin "VERSION ${CHARGEN_VERSION:?ctest passes the version}" "the title"
kill -CONT "$main_pid" "$twin_pid"

check_twin "ENTER 1-6?" "the main menu"
check "ENTER 1-6?" "the main menu"
# Refused replies move the cursor down until the screen scrolls and the
# cursor stands on row 25.
for n in 1 2 3 4 5 6 7; do
  both x Enter
  want=$((11 + 2 * n))
  [ $want -gt 24 ] && want=24
  wait_until "reply $n: the twin's cursor is not on row $want" \
    output_is $want tmux_ display-message -p -t twin '#{cursor_y}'
done
check "?Redo from start" "the scrolled menu"
both 2 Enter
check_twin "ENTER FILENAME OR (?) ?" "the file name prompt"
both NOSUCH Enter
check_twin "NONEXISTANT CHARACTER OR NO CHARACTERS ON DISK" "the handler's message"
check_twin "ENTER 1-6?" "the menu after the message"

# A whole creation, with typed scores.
both 1 Enter
check "DO YOU WISH TO TRY AGAIN?" "the rolled scores"
both T Enter
for prompt in "STRENGTH =?" "STRENGTH BONUS?" "INTELLIGENCE =?" "WISDOM =?" "DEXTERITY =?" \
  "CONSTITUTION =?" "CHARISMA =?"; do
  case $prompt in
    STRENGTH\ =?) wait_for "$prompt"; both 17 Enter ;;
    STRENGTH\ BONUS?) check "$prompt" "a typed score"; both 0 Enter ;;
    *) wait_for "$prompt"; both 14 Enter ;;
  esac
done
check "IS THIS CHARACTER (M)ALE OR (F)EMALE ?" "the sex"
both Enter
check "WHICH WOULD YOU LIKE TO CHOOSE FIRST?" "the choice order"
both Enter
check "WHICH RACE DO YOU PREFER (1-7)?" "the races"
both 7 Enter
check "WHICH CLASS DO YOU PREFER (1-10)?" "the classes"
both 3 Enter
check "WHICH ALIGNMENT WOULD YOU PREFER?" "the alignments"
both 1 Enter
check "WHAT NAME WILL THIS CHARACTER GO BY?" "the name"
both TINT Enter
check "RETURN WHEN READY TO CONTINUE?" "the sheet's first page"
both Enter
check "HIT RETURN TO CONTINUE" "the sheet's second page"
both Enter

# The trading post: a department listing down to its bottom prompt, and a
# purchase.
wait_for "ENTER 1-6?"
both 3 Enter
check "WHAT DEPARTMENT WILL YOU SEE" "the departments"
both 2 Enter
wait_for "ITEM# (M)ORE (N)ONE (R)EFUND?"
check "18 FAUCHARD--FORK" "the ARMS listing"
both 1 Enter
check "ARROW,normal,single       .1 g.p.       1" "the listing after a purchase"
both N Enter
wait_for "WHAT DEPARTMENT WILL YOU SEE"
both 12 Enter
wait_for "ENTER 1-6?"
both 6 Enter
wait_for_exit 0
expect_restored
echo "PASS"

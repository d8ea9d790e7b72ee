#!/bin/bash
# A terminal of 80x24, the size most terminal windows open with, plays the
# game: it shows the 80x25 screen through the 24 rows that hold the cursor
# (rows 1-24, or 2-25 while the cursor is on row 25). Every screen here is
# compared row by row with the 80x25 screen the program shows: that of a
# second pane at 80x25 fed the same keys while the screens hold no dice,
# then that of the same pane made 80x25 for a moment.
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/tmux_lib.sh"

# A pane's rows, each ended by "|" so that blank ones count, and its cursor.
view() {
  tmux_ capture-pane -p -t "$1" | sed 's/$/|/'
  tmux_ display-message -p -t "$1" '#{cursor_x},#{cursor_y}'
}
# The view of pane $1 once two looks in a row agree (a drawing is done).
settled_view() {
  local last="" now
  for ((i = 0; i < 200; i++)); do
    now=$(view "$1")
    [ "$now" = "$last" ] && break
    last=$now
    sleep 0.05
  done
  echo "$now"
}
# Waits until pane $1 shows the fixed text $2.
wait_in() {
  for ((i = 0; i < 200; i++)); do
    tmux_ capture-pane -p -t "$1" | grep -qF -- "$2" && return 0
    sleep 0.05
  done
  fail "\"$2\" did not show in pane $1"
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
# Fails unless the 24-row view $1 is the window of the 80x25 view $2.
expect_window() {
  [ "$1" = "$(window_of "$2")" ] && return 0
  echo "--- $3: the 24 rows show"
  echo "$1"
  echo "--- the 80x25 screen is"
  echo "$2"
  fail "$3: the 24 rows are not the window of the 80x25 screen"
}

# Resizes the main pane to 80 columns and $1 rows, and waits until its
# terminal has the size: the program has then been told, and serves the
# change before it takes another key. (The pane itself shows its new size
# at once, with its own idea of what moves.)
size() {
  tmux_ resize-window -t main -x 80 -y "$1"
  for ((i = 0; i < 200; i++)); do
    [ "$(stty -F "$PANE_TTY" size 2>/dev/null)" = "$1 80" ] && return 0
    sleep 0.05
  done
  fail "the pane's terminal did not become 80x$1"
}
wait_for_view() {
  for ((i = 0; i < 200; i++)); do
    [ "$(view main)" = "$1" ] && return 0
    sleep 0.05
  done
  echo "--- expected"
  echo "$1"
  fail "$2"
}

# The screen at 24 rows against the one the program shows at 80x25 (drawn
# whole, by way of the too-small notice), then resized from 24 rows to 25
# and back. A second look before failing: a drawing slowed down on a busy
# machine can pass for a finished one.
check() {
  local small full
  for attempt in 1 2; do
    size 24
    small=$(settled_view main)
    size 23
    wait_for "this one is 80x23."
    size 25
    for ((i = 0; i < 200; i++)); do
      full=$(settled_view main)
      [[ "$full" != *"chargen needs a terminal"* ]] && break
    done
    [ "$small" = "$(window_of "$full")" ] && break
    [ $attempt = 2 ] && expect_window "$small" "$full" "$1"
  done
  size 24
  wait_for_view "$small" "$1: not shown again at 80x24"
  size 25
  wait_for_view "$full" "$1: not shown whole at 80x25"
  size 24
  wait_for_view "$small" "$1: not shown again at 80x24"
}
# The screen with text $1 in both panes, the main one at 24 rows.
check_twin() {
  wait_in main "$1"
  local small
  small=$(settled_view main)
  [[ "$small" == *"$1"* ]] || fail "$2: gone before it was looked at"
  wait_in twin "$1"
  expect_window "$small" "$(settled_view twin)" "$2"
}
both() {
  keys "$@"
  tmux_ send-keys -t twin "$@"
}

mkdir "$WORK/short" "$WORK/twin"
start_pane "cd \"$WORK/short\" && \"$BIN\"; echo \"EXITED \$?\"" 24
PANE_TTY=$(pane '#{pane_tty}')
tmux_ new-session -d -x 80 -y 25 -s twin "cd \"$WORK/twin\" && \"$BIN\"; exec sleep 600" ||
  fail "the second pane did not start"

check_twin "VERSION ${CHARGEN_VERSION:?ctest passes the version}" "the title"
check_twin "ENTER 1-6?" "the main menu"
check "the main menu"
# Refused replies move the cursor down until the screen scrolls and the
# cursor stands on row 25.
for n in 1 2 3 4 5 6 7; do
  both x Enter
  want=$((11 + 2 * n))
  [ $want -gt 24 ] && want=24
  for ((i = 0; i < 200; i++)); do
    [ "$(tmux_ display-message -p -t twin '#{cursor_y}')" = $want ] && break
    sleep 0.05
  done
done
check_twin "?Redo from start" "the scrolled menu"
check "the scrolled menu"
both 2 Enter
check_twin "ENTER FILENAME OR (?) ?" "the file name prompt"
both NOSUCH Enter
check_twin "NONEXISTANT CHARACTER OR NO CHARACTERS ON DISK" "the handler's message"
wait_in twin "ENTER 1-6?"
check_twin "ENTER 1-6?" "the menu after the message"
tmux_ kill-session -t twin

# A whole creation, with typed scores.
keys 1 Enter
wait_for "DO YOU WISH TO TRY AGAIN?"
check "the rolled scores"
keys T Enter
for prompt in "STRENGTH =?" "STRENGTH BONUS?" "INTELLIGENCE =?" "WISDOM =?" "DEXTERITY =?" \
  "CONSTITUTION =?" "CHARISMA =?"; do
  wait_for "$prompt"
  case $prompt in
    STRENGTH\ =?) keys 17 Enter ;;
    STRENGTH\ BONUS?) check "a typed score"; keys 0 Enter ;;
    *) keys 14 Enter ;;
  esac
done
wait_for "IS THIS CHARACTER (M)ALE OR (F)EMALE ?"
check "the sex"
keys Enter
wait_for "WHICH WOULD YOU LIKE TO CHOOSE FIRST?"
check "the choice order"
keys Enter
wait_for "WHICH RACE DO YOU PREFER (1-7)?"
check "the races"
keys 7 Enter
wait_for "WHICH CLASS DO YOU PREFER (1-10)?"
check "the classes"
keys 3 Enter
wait_for "WHICH ALIGNMENT WOULD YOU PREFER?"
check "the alignments"
keys 1 Enter
wait_for "WHAT NAME WILL THIS CHARACTER GO BY?"
check "the name"
keys TINT Enter
wait_for "RETURN WHEN READY TO CONTINUE?"
check "the sheet's first page"
keys Enter
wait_for "HIT RETURN TO CONTINUE"
check "the sheet's second page"
keys Enter

# The trading post: a department listing down to its bottom prompt, and a
# purchase.
wait_for "ENTER 1-6?"
keys 3 Enter
wait_for "WHAT DEPARTMENT WILL YOU SEE"
check "the departments"
keys 2 Enter
wait_for "ITEM# (M)ORE (N)ONE (R)EFUND?"
wait_for "18 FAUCHARD--FORK"
check "the ARMS listing"
keys 1 Enter
wait_for "ARROW,normal,single       .1 g.p.       1"
check "the listing after a purchase"
keys N Enter
wait_for "WHAT DEPARTMENT WILL YOU SEE"
keys 12 Enter
wait_for "ENTER 1-6?"
keys 6 Enter
wait_for "EXITED 0"
expect_restored
echo "PASS"

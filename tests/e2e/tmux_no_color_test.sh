#!/bin/bash
# NO_COLOR set and not empty: the terminal receives no colour at all, and
# what the colours meant is still shown: an owned item's line at the
# trading post and the handler's message in bold, the blinking banner in
# bold reverse video. Set but empty, it changes nothing.
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/tmux_lib.sh"

# The SGR parameter lists ("1;7") the pane's cells are drawn with, one a line.
sgr_lists() {
  tmux_ capture-pane -p -e -t main | grep -o $'\x1b\\[[0-9;]*m' | sed 's/^\x1b\[//; s/m$//'
}
# Fails if any cell has a foreground or background colour (39 and 49, the
# terminal's own colours, are none).
expect_no_colour() {
  local list
  for list in $(sgr_lists); do
    local IFS=';'
    for p in $list; do
      if ((p >= 30 && p <= 38 || p >= 40 && p <= 48 || p >= 90 && p <= 97 || p >= 100 && p <= 107))
      then
        fail "$1: a colour is drawn (SGR $list)"
      fi
    done
  done
}
# The SGR parameters set where the line holding $1 starts ("1;7"), the
# resets (0, 39, 49) left out.
sgr_of_line() {
  tmux_ capture-pane -p -e -t main | grep -F -- "$1" | head -n1 |
    grep -o $'^\(\x1b\\[[0-9;]*m\)*' | grep -o '[0-9]*' | grep -vx '0\|39\|49' | paste -sd';'
}

cp "$E2E/../files/golden/FIGHTER.HRO" "$WORK/"
start_pane "cd \"$WORK\" && NO_COLOR=1 \"$BIN\"; echo \"EXITED \$?\""
wait_for "ENTER 1-6?"

# The handler's message (colour 15).
keys 2 Enter
wait_for "ENTER FILENAME OR (?) ?"
keys NOSUCH Enter
wait_for "NONEXISTANT CHARACTER OR NO CHARACTERS ON DISK"
expect_no_colour "the handler's message"
[ "$(sgr_of_line "NONEXISTANT CHARACTER")" = 1 ] || fail "the handler's message is not bold"
wait_for "ENTER 1-6?"

# A character that owns a great helmet, at the trading post.
read_from_disk FIGHTER
keys 3 Enter
wait_for "WHAT DEPARTMENT WILL YOU SEE"
expect_no_colour "the trading post's entrance"
[ "$(sgr_of_line "Y  E    O  L  D  E")" = "1;7" ] || fail "the banner is not bold reverse video"
[ -z "$(sgr_of_line "Good day stranger!")" ] || fail "ordinary text is not plain"
keys 1 Enter
wait_for "ITEM# (M)ORE (N)ONE (R)EFUND?"
expect_no_colour "the ARMOR listing"
[ "$(sgr_of_line " 3 HELMET,great")" = 1 ] || fail "the owned item's line is not marked"
[ -z "$(sgr_of_line " 2 CHAIN")" ] || fail "a line of an item not owned is marked"
keys N Enter
wait_for "WHAT DEPARTMENT WILL YOU SEE"
keys 13 Enter
wait_for_exit 0
expect_restored

# Set but empty: the colours are there.
start_pane "cd \"$WORK\" && NO_COLOR= \"$BIN\"; echo \"EXITED \$?\""
wait_for "ENTER 1-6?"
keys 3 Enter
wait_for "WHAT DEPARTMENT WILL YOU SEE"
[[ ";$(sgr_of_line "Y  E    O  L  D  E");" == *";96;"* ]] || fail "an empty NO_COLOR took the colours away"
echo "PASS"

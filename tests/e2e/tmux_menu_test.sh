#!/bin/bash
# The real program in an 80x25 terminal: the main menu drawn as it should
# be, a UTF-8 letter typed and erased, menu choice 6 ending the program
# with the terminal restored.
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/tmux_lib.sh"

# No locale in the environment: the program still takes UTF-8 keys.
start_pane "cd \"$WORK\" && env -u LC_ALL -u LANG -u LC_CTYPE \"$BIN\"; echo \"EXITED \$?\""
wait_for "ENTER 1-6?"
[ "$(pane '#{alternate_on}')" = 1 ] || fail "the program does not use the alternate screen"
[ "$(screen | head -n 12)" = "$MENU_ROWS" ] || fail "the menu is not drawn as expected"
[ "$(pane '#{cursor_x},#{cursor_y}')" = "11,11" ] || fail "the cursor is not after the prompt"

keys -l 'Ü'
wait_for "ENTER 1-6? Ü"
keys BSpace
wait_for_value '#{cursor_x}' 11
[ "$(screen | sed -n 12p)" = "ENTER 1-6?" ] || fail "the erased letter is still shown"

keys 6 Enter
wait_for_exit 0
expect_restored
screen | grep -q "MAIN MENU" && fail "the menu was left on the normal screen"
echo "PASS"

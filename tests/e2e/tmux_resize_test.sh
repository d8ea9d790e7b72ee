#!/bin/bash
# A terminal made too small shows a notice; made large enough again, it
# shows exactly the screen it showed before.
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/tmux_lib.sh"

start_pane "cd \"$WORK\" && \"$BIN\"; echo \"EXITED \$?\""
wait_for "ENTER 1-6?"
keys 4
wait_for "ENTER 1-6? 4"
before=$(screen)

tmux_ resize-window -t main -x 60 -y 20
wait_for "chargen needs a terminal of at least 80x24"
wait_for "60x20."
screen | grep -q "MAIN MENU" && fail "the menu is still drawn in a terminal too small for it"

tmux_ resize-window -t main -x 79 -y 25
wait_for "79x25."

tmux_ resize-window -t main -x 80 -y 25
wait_for "MAIN MENU"
wait_for_value '#{cursor_x},#{cursor_y}' "12,11"
[ "$(screen)" = "$before" ] || fail "the screen did not come back exactly"

keys BSpace 6 Enter
wait_for_exit 0
expect_restored
echo "PASS"

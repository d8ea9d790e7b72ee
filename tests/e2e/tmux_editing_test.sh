#!/bin/bash
# Editing a reply in a real terminal: Ctrl-W erases the last word, Ctrl-U
# the whole reply, the terminal's own erase, kill and word-erase characters
# (stty) work as well, and cursor keys, function keys and keys with Ctrl or
# Alt held leave nothing in the reply.
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/tmux_lib.sh"

# Waits until the prompt row shows exactly $1 with the cursor after it.
expect_reply_row() {
  wait_until "the prompt row is not \"$1\" with the cursor at column $2" \
    output_is "$1|$2,11" reply_row
}
reply_row() { echo "$(screen | sed -n 12p)|$(pane '#{cursor_x},#{cursor_y}')"; }

start_pane "stty erase ^A kill ^X werase ^T && cd \"$WORK\" && \"$BIN\"; echo \"EXITED \$?\""
wait_for "ENTER 1-6?"

keys "12 34"
expect_reply_row "ENTER 1-6? 12 34" 16
keys C-w
expect_reply_row "ENTER 1-6? 12" 14  # the blank before the word stays
keys 5
expect_reply_row "ENTER 1-6? 12 5" 15
keys C-u
expect_reply_row "ENTER 1-6?" 11

# The terminal's own characters.
keys "77"
keys C-x
expect_reply_row "ENTER 1-6?" 11
keys "8 9"
keys C-t
expect_reply_row "ENTER 1-6? 8" 13
keys C-a
expect_reply_row "ENTER 1-6? 8" 12
keys BSpace
expect_reply_row "ENTER 1-6?" 11

# Keys that are no characters.
keys Up Down Left Right Home End PageUp PageDown IC DC F1 F5 F12 C-Left S-Right M-Up M-x C-F3
keys 6
expect_reply_row "ENTER 1-6? 6" 12
keys Enter
wait_for_exit 0
expect_restored
echo "PASS"

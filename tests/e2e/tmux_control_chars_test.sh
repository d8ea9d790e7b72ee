#!/bin/bash
# The full-screen mode in a real terminal: a character whose name would take the
# terminal over, read and shown on the sheet, and a listing holding a file
# name that would. Every byte the program writes is recorded: no bell, no
# title string, no C1 character, no format character, no red; the pane
# keeps its title and its colours and shows the visible pictures in their
# place.
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/tmux_lib.sh"
. "$E2E/hostile_files.sh"
make_hostile_files "$WORK"

start_recorded_pane "cd \"$WORK\" && \"$BIN\"; echo \"EXITED \$?\""
title=$(pane '#{pane_title}')
wait_for "ENTER 1-6?"

keys 2 Enter
wait_for "ENTER FILENAME OR (?) ?"
keys '?' Enter
wait_for "$HOSTILE_FILE_NAME_SHOWN"
screen | grep -qF "EVIL    .HRO" || fail "the listing is not drawn as expected"
keys EVIL Enter
wait_for "CHARACTER NAME:   $HOSTILE_NAME_SHOWN"
[ "$(pane '#{pane_title}')" = "$title" ] || fail "the title became \"$(pane '#{pane_title}')\""
tmux_ capture-pane -p -e -t main | grep -F "CHARACTER NAME:" | grep -q $'\e\\[[0-9;]*41[;m]' &&
  fail "the name is drawn on red"
keys Enter
wait_for "HIT RETURN TO CONTINUE"
keys Enter
wait_for "ENTER 1-6?"
keys 6 Enter
wait_for_exit 0
expect_restored
wait_until "the record of the pane's output does not reach the end" file_holds "$WORK/sent" EXITED
tmux_ pipe-pane -t main

sent=$(cat "$WORK/sent")
grep -aqF "${HOSTILE_NAME_SHOWN}" <<<"$sent" || fail "the program did not send the name's pictures"
LC_ALL=C grep -aq $'\a' <<<"$sent" && fail "a bell was sent"
LC_ALL=C grep -aqF $'\e]' <<<"$sent" && fail "a title (or other OSC) string was sent"
LC_ALL=C grep -aq $'\xc2[\x80-\x9f]' <<<"$sent" && fail "a C1 character was sent"
LC_ALL=C grep -aq $'\e\\[41m' <<<"$sent" && fail "the name's red was sent"
LC_ALL=C grep -aq "$HOSTILE_FORMAT_BYTES" <<<"$sent" && fail "a format character was sent"
[ "$(pane '#{pane_title}')" = "$title" ] || fail "the title became \"$(pane '#{pane_title}')\""
echo "PASS"

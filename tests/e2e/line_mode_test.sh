#!/bin/bash
# The real program with its input and output on pipes: plain text lines,
# replies read line by line, the end of the input ending it with a message.
. "$(dirname "$0")/lib.sh" "$1"
cd "$WORK" || exit 1

out=$(printf '6\n' | "$BIN" 2>err)
status=$?
[ $status = 0 ] || fail "menu choice 6 ended with status $status"
[ -s err ] && fail "unexpected message: $(cat err)"
printf '%s' "$out" | grep -q $'\e' && fail "escape codes in line mode"
printf '%s\n' "$out" | grep -qxF "6     EXIT TO SYSTEM" || fail "no menu in: $out"
[ "$(printf '%s\n' "$out" | tail -n1)" = "ENTER 1-6? 6" ] || fail "the reply is not echoed after the prompt"

# Bad bytes at the prompt are refused; CR LF line ends work; of 300 digits
# only 255 are taken (zeros: the menu again); the input ending in
# mid-dialogue ends the program with a message, not a hang.
out=$(printf '\xff\xfe\x1b[A\r\n%0300d\r\n' 7 | bounded "$BIN" 2>err)
status=$?
[ $status = 0 ] || fail "the end of input ended with status $status"
grep -qF "chargen: the input has ended" err || fail "no message when the input ended"
[ "$(printf '%s\n' "$out" | grep -cxF '?Redo from start')" = 1 ] || fail "bad bytes not refused: $out"
[ "$(printf '%s\n' "$out" | grep -cxF '               MAIN MENU')" = 2 ] || fail "a long reply not cut: $out"

# Standard output on a pipe, standard input from a file: still line mode.
printf '6\n' >replies
out=$("$BIN" <replies | cat)
printf '%s' "$out" | grep -q $'\e' && fail "escape codes with only the output on a pipe"
# Standard output that takes nothing (a full disk): the game ends at once
# with one line on standard error and status 1, whatever is still to read.
printf '1\nT\n' >replies
"$BIN" <replies >/dev/full 2>err
status=$?
[ $status = 1 ] || fail "a failing standard output ended with status $status"
[ "$(cat err)" = "chargen: standard output failed: No space left on device." ] ||
  fail "standard error holds: $(cat err)"
echo "PASS"

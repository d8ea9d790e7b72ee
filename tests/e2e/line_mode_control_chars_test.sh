#!/bin/bash
# Line mode on pipes: a character whose name would take a terminal over,
# read and shown on the sheet, and a listing holding a file name that
# would: the transcript holds no escape, bell, C1 byte or format character
# at all, only the visible substitutes in their place; and so does the
# sheet as the printer gets it.
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/hostile_files.sh"
cd "$WORK" || exit 1
make_hostile_files "$WORK"

out=$(printf '2\n?\nEVIL\n\n\n6\n' | bounded "$BIN" 2>err)
status=$?
[ $status = 0 ] || fail "ended with status $status: $(cat err)"
LC_ALL=C grep -q $'\e' <<<"$out" && fail "an escape byte reached the output"
LC_ALL=C grep -q $'\a' <<<"$out" && fail "a bell reached the output"
LC_ALL=C grep -q $'\xc2[\x80-\x9f]' <<<"$out" && fail "a C1 character reached the output"
LC_ALL=C grep -q "$HOSTILE_FORMAT_BYTES" <<<"$out" && fail "a format character reached the output"
grep -qF "CHARACTER NAME:   $HOSTILE_NAME_SHOWN" <<<"$out" || fail "the name is not shown: $out"
grep -qF "$HOSTILE_FILE_NAME_SHOWN" <<<"$out" || fail "the file is not listed: $out"
grep -qxF "ENTER 1-6? 6" <<<"$out" || fail "the program did not come back to the menu: $out"

# The sheet as the printer gets it, on standard output.
out=$(bounded "$BIN" --sheet EVIL.HRO 2>err)
status=$?
[ $status = 0 ] || fail "--sheet ended with status $status: $(cat err)"
LC_ALL=C grep -q $'[\e\a]\|\xc2[\x80-\x9f]' <<<"$out" && fail "a control character reached the sheet"
LC_ALL=C grep -q "$HOSTILE_FORMAT_BYTES" <<<"$out" && fail "a format character reached the sheet"
grep -qF "CHARACTER NAME:   $HOSTILE_NAME_SHOWN" <<<"$out" || fail "the sheet does not show the name: $out"
cmp -s EVIL.HRO <({ printf '"%s"' "$HOSTILE_NAME"; tail -c +8 "$GOLDEN_FIGHTER"; }) ||
  fail "the file lost its real bytes"
echo "PASS"

#!/bin/bash
# Where the system cannot tell the game where it is (no /proc), a PDF sheet
# is refused with one line: the export program is never looked for in the
# current folder or on PATH, so a chargen-export that a folder of
# characters holds is not run. The text formats, which the game writes
# itself, still work there, and a save through a symbolic link replaces
# the file at its end.
# Usage: export_without_proc_test.sh PATH/TO/chargen
. "$(dirname "$0")/lib.sh" "$1"
GOLDEN=$(cd "$E2E/../files/golden" && pwd)
command -v unshare >/dev/null || { echo "SKIP: no unshare"; exit 77; }
# The memory checker of a sanitizer build reads /proc itself and stops without it.
if grep -q '^CHARGEN_SANITIZE:BOOL=ON' "$(dirname "$BIN")/CMakeCache.txt" 2>/dev/null; then
  echo "SKIP: a sanitizer build's memory checker needs /proc"
  exit 77
fi
# A private mount namespace in which /proc is gone, where the system lets
# this user make one.
if ! unshare -m sh -c 'umount -l /proc' 2>/dev/null; then
  echo "SKIP: this user cannot unmount /proc in a mount namespace of its own"
  exit 77
fi
without_proc() { # COMMAND...: runs it where /proc is not mounted
  bounded unshare -m sh -c 'umount -l /proc && exec "$@"' sh "$@"
}

mkdir "$WORK/characters" && cd "$WORK/characters"
cp "$GOLDEN/FIGHTER.HRO" .
printf '#!/bin/sh\ntouch "%s/rogue-ran"\n' "$WORK" >chargen-export
chmod +x chargen-export

PATH=$WORK/characters:$PATH without_proc "$BIN" --sheet FIGHTER.HRO --format pdf -o out.pdf \
  </dev/null >"$WORK/out" 2>"$WORK/err"
status=$?
[ "$status" = 1 ] || fail "no /proc: status $status (stderr: $(cat "$WORK/err"))"
[ "$(cat "$WORK/err")" = "chargen: cannot find the export program" ] ||
  fail "no /proc: stderr $(cat "$WORK/err")"
[ ! -s "$WORK/out" ] || fail "no /proc: stdout $(head -c 200 "$WORK/out")"
[ ! -e "$WORK/rogue-ran" ] || fail "the chargen-export of the current folder was run"
[ ! -e out.pdf ] || fail "no /proc: a PDF was written"

without_proc "$BIN" --sheet FIGHTER.HRO --format json </dev/null >"$WORK/out" 2>"$WORK/err"
status=$?
[ "$status" = 0 ] || fail "no /proc, json: status $status (stderr: $(cat "$WORK/err"))"
grep -q '"name": "BRUNO"' "$WORK/out" || fail "no /proc, json: $(head -c 200 "$WORK/out")"
[ ! -e "$WORK/rogue-ran" ] || fail "the chargen-export of the current folder was run"

# A save through a symbolic link replaces the file at the link's end, and
# the link stays, as where the system tells the path it reached.
printf 'old\r\n\x1a' >TARGET.HRO
ln -s TARGET.HRO LINK.HRO
printf '2\nFIGHTER\n\n\n4\nLINK\n4\nCOPY\n6\n' | without_proc "$BIN" >"$WORK/out" 2>"$WORK/err"
status=$?
[ "$status" = 0 ] || fail "no /proc, a save through a link: status $status (stderr: $(cat "$WORK/err"))"
grep -qF "BAD FILE NAME" "$WORK/out" && fail "no /proc, a save through a link: BAD FILE NAME"
[ -L LINK.HRO ] || fail "no /proc: the link was replaced"
cmp -s TARGET.HRO COPY.HRO || fail "no /proc: the link's end holds: $(head -c 100 TARGET.HRO)"
echo "PASS"

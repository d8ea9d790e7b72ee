#!/bin/bash
# Names typed with a folder part, in line mode with --directory: saving and
# reading say BAD FILE NAME, and no file outside the game's folder is made
# or read: not at the root, not in a folder below, not in the current one.
. "$(dirname "$0")/lib.sh" "$1"
GOLDEN=$(realpath "$E2E/../files/golden")
# A name at the root of its own, so that runs side by side do not meet.
ROOTED=/c$(printf '%06d' $(((RANDOM * 32768 + RANDOM) % 1000000)))
on_exit 'rm -f "$ROOTED.HRO"'
cd "$WORK" || exit 1

mkdir -p game/sub
cp "$GOLDEN/FIGHTER.HRO" game/
cp "$GOLDEN/SHORT.HRO" game/sub/PIP.HRO
# Where the root can be written (as the super-user), a character waits there;
# elsewhere the program could not reach it anyway.
cp "$GOLDEN/SHORT.HRO" "$ROOTED.HRO" 2>/dev/null
before=$(find game -printf '%p %s %T@\n' | sort)

names=(sub/PIP "$ROOTED" /)
replies=$'2\nFIGHTER\n\n\n'
for name in "${names[@]}"; do replies+="4"$'\n'"$name"$'\n'"2"$'\n'"$name"$'\n'; done
replies+=$'6\n'
out=$(printf '%s' "$replies" | bounded "$BIN" -d game 2>err)
status=$?
[ $status = 0 ] || fail "ended with status $status: $(cat err)"
[ "$(grep -cxF 'BAD FILE NAME' <<<"$out")" = $((2 * ${#names[@]})) ] ||
  fail "not every name is a bad file name: $(grep -F -A1 'ENTER FILENAME OR' <<<"$out")"
[ "$(grep -c 'CHARACTER NAME:' <<<"$out")" = 1 ] || fail "a file with a folder part was read"
[ "$(find game -printf '%p %s %T@\n' | sort)" = "$before" ] || fail "files changed: $(find game)"
[ -e /.HRO ] && fail "a file was made at the root"
if [ -e "$ROOTED.HRO" ]; then cmp -s "$ROOTED.HRO" "$GOLDEN/SHORT.HRO" || fail "the root's file changed"; fi
echo "PASS"

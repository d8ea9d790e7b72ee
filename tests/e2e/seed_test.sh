#!/bin/bash
# The dice of a seed, in line mode: the same seed and the same replies give
# the same transcript, the same saved file and the same sheet, run after run
# and build after build (seed_replay/ holds what every build must give);
# two seeds give different scores; without a seed each run rolls its own.
# A party of a seed, its files and its sheets, is held the same way.
# Usage: seed_test.sh PATH/TO/chargen
# With UPDATE_EXPECTED=1 it writes seed_replay/ afresh from this build.
. "$(dirname "$0")/lib.sh" "$1"
EXPECTED=$(cd "$E2E/seed_replay" && pwd)


# A re-roll, a fighter named ELSA, two purchases, three offers to sell
# back (one declined), the checkout's save, the end.
REPLIES=$'1\nY\nN\nF\nC\n\n\n\nELSA\n\n\n3\n\n5\n5\n2\nR\n5\nY\nR\n2\nN\nR\n2\nY\nN\n11\nELSA\n6\n'

# play FOLDER [OPTION]...: the replies in a fresh folder; leaves there the
# transcript, what went to standard error, the saved file and its sheet.
play() {
  local dir=$WORK/$1
  shift
  mkdir "$dir"
  (cd "$dir" && printf '%s' "$REPLIES" | bounded "$BIN" "$@" >transcript.txt 2>err)
  [ -s "$dir/err" ] && failed "$*: unexpected message: $(cat "$dir/err")"
  if [ -f "$dir/ELSA.HRO" ]; then
    "$BIN" --sheet "$dir/ELSA.HRO" >"$dir/sheet.txt" || failed "$*: no sheet of the saved file"
  else
    failed "$*: nothing saved"
  fi
}

# The six scores of the first roll in a transcript.
scores() {
  grep -E '^(STRENGTH|INTELLIGENCE|WISDOM|DEXTERITY|CONSTITUTION|CHARISMA) ' "$WORK/$1/transcript.txt" |
    head -n 6
}

# roll FOLDER [OPTION]...: the first roll alone, which any scores answer
# (the replies above fit only the scores of their seed).
roll() {
  local name=$1
  shift
  mkdir "$WORK/$name"
  (cd "$WORK/$name" && printf '1\n' | bounded "$BIN" "$@" >transcript.txt 2>/dev/null)
  [ "$(scores "$name" | wc -l)" = 6 ] || failed "$*: no six scores rolled"
}

play first --seed 2026
play again --seed=2026
for file in transcript.txt ELSA.HRO sheet.txt; do
  cmp -s "$WORK/first/$file" "$WORK/again/$file" ||
    failed "seed 2026 twice: $file differs: $(diff "$WORK/first/$file" "$WORK/again/$file" | head -5)"
done

if [ "${UPDATE_EXPECTED:-}" = 1 ]; then
  cp "$WORK/first/transcript.txt" "$WORK/first/ELSA.HRO" "$WORK/first/sheet.txt" "$EXPECTED/"
fi
for file in transcript.txt ELSA.HRO sheet.txt; do
  cmp -s "$WORK/first/$file" "$EXPECTED/$file" ||
    failed "seed 2026 gives another $file than seed_replay/ holds: $(diff "$EXPECTED/$file" "$WORK/first/$file" | head -8)"
done
# The offers to sell back are rolled too.
grep -c 'CAN ONLY OFFER YOU' "$WORK/first/transcript.txt" | grep -qx 3 || failed "not three offers"

# The party of seed 7 with kits: its files and its JSON sheet.
mkdir "$WORK/party" "$WORK/party/files"
(cd "$WORK/party" && bounded "$BIN" --party 4 --seed 7 --kit -d files --format json \
  -o party.json 2>/dev/null) || failed "the party of seed 7: status $?"
(cd "$WORK/party/files" && cat $(ls | sort)) >"$WORK/party/party-files.HRO"
if [ "${UPDATE_EXPECTED:-}" = 1 ]; then
  cp "$WORK/party/party.json" "$WORK/party/party-files.HRO" "$EXPECTED/"
fi
for file in party.json party-files.HRO; do
  cmp -s "$WORK/party/$file" "$EXPECTED/$file" ||
    failed "the party of seed 7 gives another $file than seed_replay/ holds"
done

roll other --seed 2027
[ "$(scores first)" = "$(scores other)" ] && failed "seeds 2026 and 2027 rolled the same scores"

# The chance that two runs from the system's seeds roll the same six
# scores is far below one in a million.
roll own
roll own_again
[ "$(scores own)" = "$(scores own_again)" ] && failed "two runs without a seed rolled the same scores"

checks_done

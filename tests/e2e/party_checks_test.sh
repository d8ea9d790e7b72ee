#!/bin/bash
# A party never half-happens: the headline example makes its folder in an
# empty one; every check of the command line fails before the first
# character is made, with one line, and leaves the folder as it was; a
# party killed at random moments leaves only files that its lines name,
# no temporary, and a last line naming the signal.
# Usage: party_checks_test.sh PATH/TO/chargen
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/sheet_readers.sh"

# --- The headline example, as typed, in an empty folder.
mkdir headline && cd headline
bounded "$BIN" --party 4 --kit -d tonight --format pdf -o tonight.pdf </dev/null 2>err ||
  failed "headline: status $?: $(cat err)"
grep -qx "chargen: made the directory tonight" err || failed "headline: $(cat err)"
[ "$(ls tonight | wc -l)" = 4 ] || failed "headline: $(ls tonight)"
[ "$(pdfinfo tonight.pdf | awk '/^Pages:/ { print $2 }')" -ge 4 ] || failed "headline: no PDF"
[ "$(stat -c %a tonight)" = "$(printf '%o' $((0777 & ~$(umask))))" ] ||
  failed "headline: the folder's mode $(stat -c %a tonight) is not 0777 less the umask"
cd "$WORK"

# --- Each failure: its status, one line, the folder as it was.
mkdir checks && cd checks
mkdir kept && touch kept/old.txt && ln -s nowhere dangling
while IFS='|' read -r what status pattern args; do
  before=$(find . | sort)
  read -r -a argv <<<"$args"
  "$BIN" "${argv[@]}" </dev/null >out 2>err
  got=$?
  rm -f out
  [ "$got" = "$status" ] || failed "$what: status $got: $(cat err)"
  [ "$(wc -l <err)" = 1 ] && grep -qF -- "$pattern" err || failed "$what: stderr $(cat err)"
  rm -f err
  [ "$(find . | sort)" = "$before" ] || failed "$what: the folder changed: $(find . | sort)"
done <<'CASES'
an empty -d|2|option '--directory' needs a folder name|--party 2 --directory=
two parts missing|2|cannot use the directory new/deeper|--party 2 -d new/deeper
a dangling link|2|cannot use the directory dangling|--party 2 -d dangling
-o in a missing folder|1|nowhere/sheets.txt: cannot be written|--party 2 -d new -o nowhere/sheets.txt
-o a folder|1|kept: cannot be written|--party 2 -d new -o kept
CASES
# An empty -d in the game too: it plays nowhere.
printf '6\n' | "$BIN" -d '' >out 2>err
[ $? = 2 ] && grep -qF "option '-d' needs a folder name" err || failed "the game's empty -d: $(cat err)"
rm -f out err
before=$(find . | sort)
SOURCE_DATE_EPOCH=yesterday "$BIN" --party 2 -d new --format pdf -o p.pdf </dev/null 2>err
[ $? = 1 ] && grep -q "SOURCE_DATE_EPOCH is not" err || failed "a wrong epoch: $(cat err)"
rm -f err
[ "$(find . | sort)" = "$before" ] || failed "a wrong epoch: the folder changed"
[ -e nowhere ] && failed "the dangling link's target was made"
# A game whose export program is nowhere to be found refuses the PDF first.
mkdir lone && cp "$BIN" lone/chargen
lone/chargen --party 2 -d new --format pdf -o p.pdf </dev/null 2>err
[ $? = 1 ] && grep -qx "chargen: cannot find the export program" err || failed "no export program: $(cat err)"
rm -f err
[ -e new ] || [ -e p.pdf ] && failed "no export program: something was made"
cd "$WORK"

# --- Killed at random moments: every file left is named by a line, no
# temporary is left, and a run that was stopped says so last.
SEED=${KILL_SEED:-$RANDOM}
echo "kill loop seed $SEED (KILL_SEED=$SEED replays it)"
RANDOM=$SEED
signals=(TERM HUP INT)
for ((run = 0; run < 100; run++)); do
  dir=$WORK/kill/$run
  mkdir -p "$dir"
  signal=${signals[RANDOM % 3]}
  "$BIN" --party 40 -d "$dir/party" -o "$dir/sheets.txt" </dev/null 2>"$dir/err" &
  pid=$!
  # The seed's line comes before the first character is made.
  wait_until "run $run: the seed's line" grep -q "seed is" "$dir/err"
  sleep "0.0$((RANDOM % 10))"
  kill -s "$signal" "$pid" 2>/dev/null
  wait "$pid"
  status=$?
  named=$(sed -n 's/^chargen: .* saved in \(.*\)$/\1/p' "$dir/err" | sort)
  left=$(find "$dir/party" -type f 2>/dev/null | sort)
  [ "$named" = "$left" ] || failed "run $run ($signal): files left: $left; named: $named"
  [ -n "$(find "$dir" -name '.*' -print -quit)" ] && failed "run $run: a temporary was left"
  if [ "$status" != 0 ]; then
    number=$(kill -l "$signal")
    [ "$status" = $((128 + number)) ] || failed "run $run ($signal): status $status"
    tail -n1 "$dir/err" | grep -q "^chargen: stopped by signal $number " ||
      failed "run $run ($signal): last line $(tail -n1 "$dir/err")"
  fi
done

checks_done

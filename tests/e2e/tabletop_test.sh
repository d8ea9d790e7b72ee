#!/bin/bash
# The virtual tabletop's actor files from the real program: each character
# of a party, as ARS and OSE actors, valid by the project's schemas and
# checked against its own JSON sheet (scores, alignment, coins to the
# copper, the goods' worth); the golden files valid too, and spoilt ones
# refused; a party's actors beside its files; the same file byte for byte
# twice, -o with the safe save; a hostile name shown visible; the
# refusals, one line each.
# Usage: tabletop_test.sh PATH/TO/chargen
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/hostile_files.sh"
PYTHON=/usr/bin/python3 # Debian's, with python3-jsonschema
"$PYTHON" -c 'import jsonschema' 2>/dev/null || { echo "SKIP: no python3-jsonschema"; exit 77; }
SCHEMAS=$(cd "$E2E/../../doc" && pwd)
CHECK=$E2E/sheets/tabletop_check.py
cd "$WORK" || exit 1
run() {
  bounded "$BIN" "$@" </dev/null >"$WORK/out" 2>"$WORK/err"
  status=$?
}
refused() { # WHAT STATUS PATTERN ARGS...: one line on stderr, nothing written
  local what=$1 expected=$2 pattern=$3
  shift 3
  run "$@"
  [ "$status" = "$expected" ] || failed "$what: status $status, expected $expected"
  [ "$(wc -l <err)" = 1 ] && grep -qE -- "$pattern" err || failed "$what: stderr $(cat err)"
  [ -s out ] && failed "$what: stdout $(head -c 200 out)"
}

for golden in "$E2E"/../formats/golden/*.json; do
  "$PYTHON" "$CHECK" "$SCHEMAS" "$golden" || failed "$(basename "$golden"): see above"
done
# The schemas are strict: what the import refuses, they refuse.
"$PYTHON" "$CHECK" --strict "$SCHEMAS" "$E2E"/../formats/golden/fighter.{ars,ose}.json ||
  failed "the schemas let spoilt files pass: see above"

mkdir party
run --party 12 --seed 33 --kit -d party
[ "$status" = 0 ] || failed "party: status $status: $(cat err)"
for file in party/*.HRO; do
  hero=$(basename "$file" .HRO)
  run --sheet "$file" --format json -o "$hero.sheet.json"
  [ "$status" = 0 ] || failed "$hero json: $(cat err)"
  for system in ars ose; do
    run --sheet "$file" --format foundry-$system -o "$hero.$system.json"
    [ "$status" = 0 ] && [ ! -s err ] || failed "$hero $system: status $status: $(cat err)"
    "$PYTHON" "$CHECK" "$SCHEMAS" "$hero.$system.json" "$hero.sheet.json" ||
      failed "$hero $system: see above"
  done
  run --sheet "$file" --format foundry-ars --coins 20 -o "$hero.20.ars.json"
  "$PYTHON" "$CHECK" "$SCHEMAS" "$hero.20.ars.json" "$hero.sheet.json" 20 ||
    failed "$hero --coins 20: see above"
done

# A party beside its files: Jem.ars.json beside Jem.HRO, each the actor
# the sheet of that file gives.
for system in ars ose; do
  mkdir "beside.$system"
  run --party 5 --seed 34 --kit -d "beside.$system" --sheets-beside --format foundry-$system
  [ "$status" = 0 ] && [ ! -s out ] || failed "party beside $system: status $status, stdout $(head -c 100 out)"
  [ "$(ls "beside.$system"/*.HRO | wc -l)" = 5 ] || failed "party beside $system: $(ls "beside.$system")"
  for file in "beside.$system"/*.HRO; do
    actor=${file%.HRO}.$system.json
    [ -f "$actor" ] || { failed "no $actor beside $file"; continue; }
    run --sheet "$file" --format foundry-$system
    cmp -s out "$actor" || failed "$actor: not the actor of $file"
  done
done

# The same character gives the same bytes, on standard output as in -o,
# and the file -o replaces keeps its mode.
first=$(ls party/*.HRO | head -n1)
hero=$(basename "$first" .HRO)
run --sheet "$first" --format foundry-ose
cmp -s out "$hero.ose.json" || failed "stdout and -o differ"
printf 'old\n' >kept.json && chmod 640 kept.json
run --sheet "$first" --format FOUNDRY-OSE -o kept.json
cmp -s kept.json "$hero.ose.json" || failed "a second run gives other bytes"
[ "$(stat -c %a kept.json)" = 640 ] || failed "-o: the mode became $(stat -c %a kept.json)"

# A name that would take a terminal over comes in visible.
make_hostile_files "$WORK"
for system in ars ose; do
  run --sheet EVIL.HRO --format foundry-$system -o "evil.$system.json"
  "$PYTHON" "$CHECK" "$SCHEMAS" "evil.$system.json" || failed "hostile $system: see above"
  grep -qF "\"name\": \"$HOSTILE_NAME_SHOWN\"" "evil.$system.json" ||
    failed "hostile $system: $(grep -m1 '"name"' "evil.$system.json")"
done

refused "two characters in one actor file" 1 'holds one character' \
  --sheet "$first" "$first" --format foundry-ars
refused "a party to -o" 2 'not one file in format foundry-ose.*try' \
  --party 3 --seed 1 --format foundry-ose -o party.json
refused "a party to standard output" 2 'a party in format foundry-ars is written one actor a file' \
  --party 3 --seed 1 --format foundry-ars
[ -e party.json ] && failed "a party to -o: party.json written"
refused "--coins for OSE" 2 "option '--coins' needs --format foundry-ars" \
  --sheet "$first" --format foundry-ose --coins 10
refused "--coins 15" 2 "coin rate '15' is neither 10 nor 20" \
  --sheet "$first" --format foundry-ars --coins 15

checks_done

#!/bin/bash
# The table's own rules and methods end to end: every character of the
# JSON inside the rules and the JSON valid; rules that can never be met
# exit 1 with one line and leave the folder empty; a method with a seed
# gives the same party again, and another than the default one.
# Usage: party_table_test.sh PATH/TO/chargen
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/sheet_readers.sh"
chargen() { bounded "$BIN" "$@" </dev/null; }

mkdir good
chargen --party 8 --seed 3 --alignments good --classes fighter,cleric,ranger --distinct --kit \
  -d good --format json -o good.json 2>err || failed "good: status $?: $(cat err)"
mapfile -t FILES < <(sed -n 's/^chargen: .* saved in \(.*\)$/\1/p' err)
"$PYTHON" "$E2E/sheets/json_check.py" "$SCHEMA" good.json "${FILES[@]}" ||
  failed "good.json: see above"
"$PYTHON" - good.json <<'PY' || failed "good: a character outside the table's rules"
import json, sys
characters = json.load(open(sys.argv[1]))["characters"]
assert len(characters) == 8
assert all(c["alignment"]["name"].endswith("GOOD") for c in characters)
classes = [c["class"]["name"].strip() for c in characters]
assert set(classes) <= {"FIGHTER", "CLERIC", "RANGER"}
assert len(set(classes[:3])) == 3, classes
PY

mkdir never
chargen --party 2 --seed 1 --classes palidin --alignments evil -d never -o never.txt >out 2>err
status=$?
[ "$status" = 1 ] || failed "rules never met: status $status"
[ "$(wc -l <err)" = 1 ] && grep -q "the table's rules cannot be met" err || failed "never: $(cat err)"
[ -z "$(ls -A never)" ] || failed "rules never met saved $(ls -A never)"
[ -e never.txt ] && failed "rules never met wrote the sheet"

chargen --party 3 --seed 9 --method 4d6-drop-lowest >first.txt || failed "method: status $?"
chargen --party 3 --seed 9 --method 4d6-drop-lowest >again.txt || failed "method again"
chargen --party 3 --seed 9 >default.txt || failed "default"
cmp -s first.txt again.txt || failed "the same seed and method made another party"
cmp -s first.txt default.txt && failed "4d6-drop-lowest made the default party"

# The game rolls by the method too: the same seed and method, the same
# first roll; the default method, another.
roll() { printf '1\n' | bounded "$BIN" --no-recovery --seed 9 "$@" 2>/dev/null | grep -E '^(STRENGTH|CHARISMA) '; }
[ "$(roll --method best-of-six)" = "$(roll --method best-of-six)" ] || failed "the game's method twice"
[ "$(roll --method best-of-six)" = "$(roll)" ] && failed "best-of-six rolled the default scores"
[ -n "$(roll --method 3d6)" ] || failed "no roll with --method 3d6"

checks_done

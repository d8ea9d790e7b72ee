#!/bin/bash
# A party in one command: the same seed gives the same files and sheets
# byte for byte; each file reads back with menu 2 and shows what --sheet
# shows, and --sheet of the files, found by the names menu 2 takes, gives
# the party's own JSON; the JSON holds to the schema and to the files; the
# PDF gives each character a page of its own; -d never writes over a file;
# without a seed the one it used is named and makes the party again; a
# wrong size or a kit without a party is one line and status 2.
# Usage: party_test.sh PATH/TO/chargen
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/sheet_readers.sh"
chargen() { bounded "$BIN" "$@" </dev/null; }
# The files a run saved, in the party's order, from its lines on stderr.
saved() { sed -n 's/^chargen: .* saved in \(.*\)$/\1/p' "$1"; }

# --- The same seed twice: the same files, the same sheets.
for run in first again; do
  mkdir "$run" "$run/party"
  (cd "$run" && chargen --party 4 --seed 7 --kit -d party --format json -o party.json 2>err)
  [ $? = 0 ] || failed "$run: status $?: $(cat "$run/err")"
  [ "$(grep -c ' saved in party/' "$run/err")" = 4 ] || failed "$run: stderr $(cat "$run/err")"
  [ "$(wc -l <"$run/err")" = 4 ] || failed "$run: more on stderr: $(cat "$run/err")"
done
for file in party.json $(cd first && saved err); do
  cmp -s "first/$file" "again/$file" || failed "seed 7 twice: $file differs"
done
[ "$(ls first/party | wc -l)" = 4 ] || failed "not four files: $(ls first/party)"
mapfile -t FILES < <(cd first && saved err)

# --- The JSON: the schema, and each character its file's.
"$PYTHON" "$E2E/sheets/json_check.py" "$SCHEMA" first/party.json "${FILES[@]/#/first/}" ||
  failed "party.json: see above"
# Kits were bought: every character owns something.
[ "$("$PYTHON" -c 'import json,sys; print(min(len(c["goods"]) for c in json.load(open(sys.argv[1]))["characters"]))' first/party.json)" -gt 0 ] ||
  failed "a character of the kit party owns nothing"

# --- Each file as menu 2 reads it: the name as typed there, in lower case.
names=()
for file in "${FILES[@]}"; do
  name=$(basename "$file" .HRO)
  lower=${name,,}
  names+=("$lower")
  printf '2\n%s\n\n\n6\n' "$lower" | bounded "$BIN" -d first/party --no-recovery >menu.txt 2>&1
  chargen --sheet "first/$file" >sheet.txt || failed "$file: no sheet"
  sed 's/[[:space:]]*$//' menu.txt >menu-plain.txt
  while IFS= read -r line; do
    grep -qxF -- "$line" menu-plain.txt || failed "$file: menu 2 does not show '$line'"
  done < <(sed 's/[[:space:]]*$//' sheet.txt | grep -v '^$')
done
# --sheet finds the same names the same way, and gives the party's JSON.
chargen -d first/party --sheet "${names[@]}" --format json >again.json 2>err ||
  failed "--sheet of the names: $(cat err)"
# The same characters; the party's own document adds its record and roster.
"$PYTHON" - again.json first/party.json <<'PY' || failed "--sheet of the saved files is not the party's JSON"
import json, sys
sheet, party = (json.load(open(name)) for name in sys.argv[1:])
assert "party" not in sheet and "roster" not in sheet
assert party["party"] == {"seed": 7, "method": "best-of-three", "kits": True}, party["party"]
assert [r["name"] for r in party["roster"]] == [c["name"] for c in party["characters"]]
del party["party"], party["roster"]
assert sheet == party
PY

# --- The PDF: a page for each character at least, each name on its own.
chargen --party 4 --seed 7 --kit --format pdf -o party.pdf 2>err || failed "pdf: $(cat err)"
[ -s err ] && failed "pdf: stderr $(cat err)"
pages=$(pdfinfo party.pdf | awk '/^Pages:/ { print $2 }')
[ "${pages:-0}" -ge 4 ] || failed "pdf: $pages pages"
first_pages=()
for file in "${FILES[@]}"; do
  name=$(head -n1 "first/$file" | tr -d '\r"')
  found=""
  for ((p = 1; p <= pages; p++)); do
    if pdftotext -layout -f "$p" -l "$p" party.pdf - | grep -qE "CHARACTER NAME: +$name *\$"; then
      found=$p
      break
    fi
  done
  [ -n "$found" ] || failed "pdf: no page names $name"
  first_pages+=("$found")
done
[ "$(printf '%s\n' "${first_pages[@]}" | sort -u | wc -l)" = 4 ] ||
  failed "pdf: the characters share pages: ${first_pages[*]}"

# The first page holds the roster, with every name.
roster=$(pdftotext -layout -f 1 -l 1 party.pdf -)
echo "$roster" | grep -q "ROSTER OF 4 CHARACTERS, SEED 7, METHOD best-of-three, KITS BOUGHT" ||
  failed "pdf: no roster on the first page"
for file in "${FILES[@]}"; do
  name=$(head -n1 "first/$file" | tr -d '\r"')
  echo "$roster" | grep -qE "^$name +[MF] " || failed "pdf: the roster does not name $name"
done

# --- Text and Markdown: the roster, then the characters one after another.
chargen --party 4 --seed 7 --kit >party.txt || failed "text: status $?"
[ "$(grep -c 'CHARACTER NAME:' party.txt)" = 4 ] || failed "text: not four characters"
head -n1 party.txt | grep -qx "ROSTER OF 4 CHARACTERS, SEED 7, METHOD best-of-three, KITS BOUGHT" ||
  failed "text: no roster first: $(head -n1 party.txt)"
[ "$(grep -c '^GOODS OF ' party.txt)" = 4 ] || failed "text: not the goods of four kits"
chargen --party 4 --seed 7 --kit --format markdown >party.md || failed "markdown: status $?"
[ "$(grep -c '| DEPARTMENT | ITEM | QUANTITY | PRICE EACH |' party.md)" = 4 ] ||
  failed "markdown: not four goods tables"

# --- -d again into the same folder: new names, the old files as they were;
# a file that reading would take for a character's, in any case, is kept.
cp -r first/party before
printf 'not a character\r\n' >"first/party/$(basename "${FILES[0]}" | tr '[:lower:]' '[:upper:]')"
cp "first/party/$(basename "${FILES[0]}" | tr '[:lower:]' '[:upper:]')" upper.keep
(cd first && chargen --party 4 --seed 7 -d party -o sheets.txt 2>err2) || failed "again into the folder: $(cat first/err2)"
for file in "${FILES[@]}"; do
  cmp -s "first/$file" "before/$(basename "$file")" || failed "$file was written over"
done
cmp -s "first/party/$(basename "${FILES[0]}" | tr '[:lower:]' '[:upper:]')" upper.keep ||
  failed "the file in capitals was written over"
mapfile -t AGAIN < <(cd first && saved err2)
[ "${#AGAIN[@]}" = 4 ] || failed "again into the folder: $(cat first/err2)"
for file in "${AGAIN[@]}"; do
  printf '%s\n' "${FILES[@]}" | grep -qxF -- "$file" && failed "saved twice under $file"
  basename "$file" | grep -qE '^[^.]{1,7}[2-9]\.HRO$' || failed "not the next name: $file"
done

# --- Without a seed: one line names it, and it makes the party again.
chargen --party 3 >own.txt 2>err || failed "no seed: status $?"
[ "$(wc -l <err)" = 1 ] || failed "no seed: stderr $(cat err)"
seed=$(sed -n "s/^chargen: the party's seed is \([0-9]*\); --seed \1 makes it again$/\1/p" err)
[ -n "$seed" ] || failed "no seed named: $(cat err)"
chargen --party 3 --seed "$seed" >seeded.txt 2>err
cmp -s own.txt seeded.txt || failed "the named seed $seed makes another party"

# --- Wrong command lines: one line, status 2, nothing made.
mkdir wrong && cd wrong
while IFS='|' read -r what pattern args; do
  read -r -a argv <<<"$args"
  bounded "$BIN" "${argv[@]}" </dev/null >out 2>err
  status=$?
  [ "$status" = 2 ] || failed "$what: status $status"
  [ "$(wc -l <err)" = 1 ] && grep -qF -- "$pattern" err || failed "$what: stderr $(cat err)"
  [ -s out ] && failed "$what: stdout $(head -c 100 out)"
done <<'CASES'
--party 0|the party size '0' is not a whole number from 1 to 100|--party 0
--party 101|the party size '101' is not a whole number from 1 to 100|--party 101
--party x|the party size 'x' is not a whole number from 1 to 100|--party x
--kit alone|option '--kit' needs --party|--kit
--party with --sheet|options '--party' and '--sheet' exclude each other|--party 2 --sheet A.HRO
CASES
[ "$(ls -A | sort | tr '\n' ' ')" = "err out " ] || failed "wrong command lines left files: $(ls -A)"
cd "$WORK"

checks_done

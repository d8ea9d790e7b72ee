#!/bin/bash
# One sheet a player: --sheets-beside writes each character's sheet beside
# its file under the same base name, in the chosen format; a second run
# takes new names for both and replaces nothing; a sheet's name already
# taken passes the character's name over; without -d or --party it is a
# usage error that makes nothing.
# Usage: sheets_beside_test.sh PATH/TO/chargen
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/sheet_readers.sh"
chargen() { bounded "$BIN" "$@" </dev/null; }
saved() { sed -n 's/^chargen: .* saved in \(.*\)$/\1/p' "$1"; }

# --- A PDF beside each file, each naming its own character; nothing on
# standard output.
mkdir table
chargen --party 3 --seed 7 -d table --sheets-beside --format pdf >out 2>err ||
  failed "pdf beside: status $?: $(cat err)"
[ -s out ] && failed "pdf beside: wrote to standard output"
mapfile -t FILES < <(saved err | grep '\.HRO$')
[ "${#FILES[@]}" = 3 ] || failed "pdf beside: $(cat err)"
for file in "${FILES[@]}"; do
  sheet=${file%.HRO}.pdf
  grep -qxF "chargen: the sheet of $(head -n1 "$file" | tr -d '\r"') saved in $sheet" err ||
    failed "no line names $sheet: $(cat err)"
  name=$(head -n1 "$file" | tr -d '\r"')
  pdftotext -layout "$sheet" - | grep -qE "CHARACTER NAME: +$name *\$" ||
    failed "$sheet does not show $name"
  [ "$(pdfinfo "$sheet" | awk '/^Pages:/ { print $2 }')" -le 2 ] || failed "$sheet holds more than one"
done
[ "$(ls table | wc -l)" = 6 ] || failed "pdf beside: $(ls table)"

# --- Again into the folder: new names for files and sheets, the old ones
# as they were.
cp -r table before
chargen --party 3 --seed 7 -d table --sheets-beside --format pdf 2>err2 ||
  failed "again: status $?: $(cat err2)"
for file in before/*; do
  cmp -s "$file" "table/$(basename "$file")" || failed "$(basename "$file") was replaced"
done
[ "$(ls table | wc -l)" = 12 ] || failed "again: $(ls table)"
saved err2 | grep -qxF "${FILES[0]}" && failed "again: ${FILES[0]} taken twice"

# --- A sheet's name already taken (in another case) passes the name over.
mkdir taken
chargen --party 1 --seed 7 -d taken --sheets-beside --format markdown 2>err || failed "markdown"
first=$(saved err | grep '\.HRO$')
rm "$first"
printf 'keep\n' >"${first%.HRO}.MD"
chargen --party 1 --seed 7 -d taken --sheets-beside --format markdown 2>err || failed "taken"
again=$(saved err | grep '\.HRO$')
[ "$again" != "$first" ] || failed "the name of a taken sheet was used: $(cat err)"
[ "$(cat "${first%.HRO}.MD")" = keep ] || failed "the taken sheet was replaced"
grep -q '^| DEPARTMENT\|^# ' "${again%.HRO}.md" || failed "no Markdown sheet beside $again"

# --- With -o the whole party's sheet too.
mkdir both
chargen --party 2 --seed 7 -d both --sheets-beside -o all.txt 2>err || failed "with -o: $(cat err)"
[ "$(grep -c 'CHARACTER NAME:' all.txt)" = 2 ] || failed "with -o: not the whole party"
[ "$(ls both/*.txt | wc -l)" = 2 ] || failed "with -o: $(ls both)"

# --- Usage errors: one line, status 2, nothing made.
mkdir wrong && cd wrong
for args in "--sheets-beside" "--party 2 --sheets-beside" "--sheet A.HRO --sheets-beside"; do
  read -r -a argv <<<"$args"
  bounded "$BIN" "${argv[@]}" </dev/null >out 2>err
  status=$?
  [ "$status" = 2 ] || failed "$args: status $status"
  [ "$(wc -l <err)" = 1 ] && grep -q "sheets-beside" err || failed "$args: $(cat err)"
done
[ "$(ls -A | sort | tr '\n' ' ')" = "err out " ] || failed "usage errors left files: $(ls -A)"
cd "$WORK"

checks_done

#!/bin/sh
# The game's sheet code lies in the section that start-up does not map
# (.text.sheets, cmake/sheet_code_apart.ld), read from the game's own
# symbol table; start-up's code lies outside it. Each function is checked
# with every part the compiler split off it (its cold clone).
#   sh sheet_code_apart.sh PROGRAM
set -eu
program=${1:?usage: sheet_code_apart.sh PROGRAM}
symbols=$(nm --demangle --format=sysv --defined-only "$program")

# Prints the sections of the definitions of a function, one a line.
sections_of() {
  printf '%s\n' "$symbols" | awk -F'|' -v name="$1" '
    { symbol = $1; sub(/ +$/, "", symbol); section = $NF; gsub(/ /, "", section) }
    symbol == name || index(symbol, name "(") == 1 || index(symbol, name "[") == 1 { print section }'
}

faults=0
# FUNCTION WHERE: "apart" in .text.sheets alone, "start-up" never there.
while read -r function where; do
  sections=$(sections_of "$function")
  if [ -z "$sections" ]; then
    echo "$program: no function $function" >&2
    faults=$((faults + 1))
    continue
  fi
  others=$(printf '%s\n' "$sections" | grep -vx '\.text\.sheets' || true)
  if [ "$where" = apart ] && [ -n "$others" ]; then
    echo "$function is in $(echo $others), not in .text.sheets" >&2
    faults=$((faults + 1))
  elif [ "$where" = start-up ] && [ -z "$others" ]; then
    echo "$function, which start-up runs, is in .text.sheets" >&2
    faults=$((faults + 1))
  fi
done <<'TABLE'
chargen::sheetJson apart
chargen::writeSheet apart
chargen::sheetMarkdown apart
chargen::reportText apart
chargen::writeCharacterSheets apart
main start-up
chargen::runChargen start-up
TABLE
[ "$faults" -eq 0 ] || exit 1
echo "the sheet code is apart from start-up's"

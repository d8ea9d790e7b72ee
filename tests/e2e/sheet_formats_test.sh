#!/bin/bash
# The sheet in its formats, read by real readers: JSON against the schema
# and the character file, Markdown's code block and goods table, the PDF
# through the PDF readers (page size and count, its text against the text
# format); -o with the safe save; the refusals, each one line on standard
# error and nothing half-written; and the game itself linking none of it.
# Usage: sheet_formats_test.sh PATH/TO/chargen
. "$(dirname "$0")/lib.sh" "$1"
HERE=$E2E
GOLDEN=$(cd "$HERE/../files/golden" && pwd)
. "$E2E/sheet_readers.sh" script readelf
run() {
  bounded "$BIN" "$@" </dev/null >"$WORK/out" 2>"$WORK/err"
  status=$?
}
expect() { # WHAT STATUS: the last run's status, and nothing on stderr after a success
  [ "$status" = "$2" ] || failed "$1: status $status, expected $2 (stderr: $(cat "$WORK/err"))"
  [ "$2" != 0 ] || [ ! -s "$WORK/err" ] || failed "$1: stderr $(cat "$WORK/err")"
}
expect_one_line() { # WHAT PATTERN: one line on stderr, nothing on stdout
  [ "$(wc -l <"$WORK/err")" = 1 ] || failed "$1: stderr has $(wc -l <"$WORK/err") lines: $(cat "$WORK/err")"
  grep -qE -- "$2" "$WORK/err" || failed "$1: stderr $(cat "$WORK/err")"
  [ -s "$WORK/out" ] && failed "$1: stdout $(head -c 200 "$WORK/out")"
}
# The lines of a file without the blanks that end them, and without the
# margin that every line of a page shares.
plain() { sed 's/[[:space:]]*$//' "$1"; }
unindented() {
  awk '{ line[NR] = $0; if ($0 ~ /[^ ]/) { match($0, /^ */); if (min == "" || RLENGTH < min) min = RLENGTH } }
       END { for (i = 1; i <= NR; i++) print substr(line[i], min + 1) }' "$1"
}
owned_count() { # the goods a character file holds: owned lines that are not 0
  tr -d '\r' <"$1" | awk 'NR >= 12 && NR <= 176 && $0 != "0"' | wc -l
}

for hero in FIGHTER TRADER; do
  file=$GOLDEN/$hero.HRO
  run --sheet "$file"
  expect "$hero text" 0
  cp out "$hero.txt"
  goods=$(owned_count "$file")

  # --- JSON: valid by the schema, every value the file's.
  run --sheet "$file" --format json
  expect "$hero json" 0
  "$PYTHON" "$HERE/sheets/json_check.py" "$SCHEMA" out "$file" || failed "$hero json: see above"

  # --- Markdown: the report in its fence, the gold, a row for each good.
  run --sheet "$file" --format markdown
  expect "$hero markdown" 0
  cp out "$hero.md"
  awk 'NR == 1 { fence = $0; next } $0 == fence { exit } { print }' "$hero.md" >fenced
  cmp -s fenced "$hero.txt" || failed "$hero markdown: the code block is not the report"
  head -n1 "$hero.md" | grep -qx '````*' || failed "$hero markdown: no fence first"
  grep -q '^SAVINGS = ' "$hero.md" || failed "$hero markdown: no gold"
  grep -qx '| DEPARTMENT | ITEM | QUANTITY | PRICE EACH |' "$hero.md" || failed "$hero markdown: no table"
  rows=$(grep -c '^| [A-Z]' "$hero.md")
  [ "$rows" = $((goods + 1)) ] || failed "$hero markdown: $rows table lines for $goods goods"

  # --- PDF: A4 by default, the report line for line, then the gold and goods.
  run --sheet "$file" --format pdf -o "$hero.pdf"
  expect "$hero pdf" 0
  info=$(pdfinfo "$hero.pdf")
  grep -q 'Page size: *595.276 x 841.89 pts (A4)' <<<"$info" || failed "$hero pdf: $(grep 'Page size' <<<"$info")"
  pages=$(awk '/^Pages:/ { print $2 }' <<<"$info")
  # A page holds 59 lines: the FIGHTER's 48 fit on one, the THIEF's 71 do not.
  expected_pages=1
  [ "$hero" = TRADER ] && expected_pages=2
  [ "$pages" = "$expected_pages" ] || failed "$hero pdf: $pages pages, expected $expected_pages"
  # One column of the page is its width less the margins over 80.
  pdftotext -layout -fixed "$(awk 'BEGIN { print (595.276 - 72) / 80 }')" "$hero.pdf" pdf.txt
  # A page after the first begins with the name and its number, a blank
  # line and the goods' column heads: kept apart from the sheet's lines.
  awk '/^\f/ { page++; row = 0; sub(/^\f/, "") }
       { row++ }
       page > 0 && row <= 3 { print > "headings.txt"; next }
       { print }' pdf.txt | sed '${/^$/d}' >pdf-lines.txt
  if [ "$pages" -gt 1 ]; then
    name=$(head -n1 "$hero.txt" | sed 's/.*CHARACTER NAME: *//')
    for ((p = 2; p <= pages; p++)); do
      row=$(( (p - 2) * 3 + 1 ))
      sed -n "${row}p" headings.txt | grep -qE "^ *$name +page $p of $pages\$" ||
        failed "$hero pdf: page $p begins $(sed -n "${row}p" headings.txt)"
      sed -n "$((row + 2))p" headings.txt | grep -qE '^ *DEPARTMENT +ITEM +QUANTITY +PRICE EACH$' ||
        failed "$hero pdf: page $p has no column heads"
    done
  fi
  unindented pdf-lines.txt | sed 's/[[:space:]]*$//' >pdf-plain.txt
  report_lines=$(wc -l <"$hero.txt")
  head -n "$report_lines" pdf-plain.txt >pdf-report.txt
  plain "$hero.txt" >report-plain.txt
  cmp -s pdf-report.txt report-plain.txt || {
    failed "$hero pdf: its text is not the report:"
    diff report-plain.txt pdf-report.txt | head -10
  }
  tail -n +"$((report_lines + 1))" pdf-plain.txt >after.txt
  sed -n 2p after.txt | grep -q '^SAVINGS = ' || failed "$hero pdf: no gold after the report"
  [ "$(grep -c '^DEPARTMENT  *ITEM  *QUANTITY  *PRICE EACH$' after.txt)" = 1 ] || failed "$hero pdf: no goods heading"
  [ "$(wc -l <after.txt)" = $((goods + 4)) ] || failed "$hero pdf: $(wc -l <after.txt) lines after the report"
done
grep -q '^| TRANSPORT | BARGE\\(or RAFT\\),small | 1 | 50 |$' TRADER.md ||
  failed "markdown: a name's punctuation is not escaped"
grep -q '^| MISC | TINDER BOX,wFLINT&amp;STEEL | 1 | 1 |$' TRADER.md || failed "markdown: & not escaped"
[ "$(head -n1 TRADER.md)" = '```' ] || failed "markdown: the fence is not three backticks"

# --- The paper: --paper first, then PAPERSIZE, then the paper file's first
# name, else A4; a paper file that is no plain file is not read (nor
# waited for); a size of neither kind is A4, with one line that says so.
FIGHTER=$GOLDEN/FIGHTER.HRO
echo letter >"$WORK/letter-paper"
printf '# the office paper\n\n  Letter\n' >"$WORK/commented-paper"
: >"$WORK/empty-paper"
echo a5 >"$WORK/a5-paper"
truncate -s 1G "$WORK/huge-paper"
mkfifo "$WORK/paper-fifo"
ln -s "$WORK/paper-fifo" "$WORK/paper-link"
while IFS='|' read -r what environment args size line; do
  read -r -a argv <<<"$args"
  bounded env $environment "$BIN" --sheet "$FIGHTER" --format pdf -o paper.pdf "${argv[@]}" \
    </dev/null >"$WORK/out" 2>"$WORK/err"
  status=$?
  if [ -z "$line" ]; then
    expect "$what" 0
  else
    [ "$status" = 0 ] || failed "$what: status $status (stderr: $(cat "$WORK/err"))"
    expect_one_line "$what" "$line"
  fi
  grep -q "Page size: .*($size)" <(pdfinfo paper.pdf) || failed "$what: $(pdfinfo paper.pdf | grep 'Page size')"
done <<CASES
--paper letter|PAPERCONF=$WORK/none|--paper letter|letter|
--paper A4 over PAPERSIZE|PAPERSIZE=letter|--paper A4|A4|
PAPERSIZE|PAPERSIZE=letter||letter|
the paper file|PAPERCONF=$WORK/letter-paper||letter|
the paper file's comments and blanks|PAPERCONF=$WORK/commented-paper||letter|
an empty paper file|PAPERCONF=$WORK/empty-paper||A4|
a size of neither kind|PAPERSIZE=a5||A4|^chargen: PAPERSIZE names the paper size 'a5', neither A4 nor Letter: the PDF is on A4$
a paper file of neither kind|PAPERCONF=$WORK/a5-paper||A4|^chargen: the paper file $WORK/a5-paper names the paper size 'a5', neither A4 nor Letter: the PDF is on A4$
a sparse gibibyte as the paper file|PAPERCONF=$WORK/huge-paper||A4|^chargen: the paper file $WORK/huge-paper names no paper size in its first 256 bytes: the PDF is on A4$
the paper file a FIFO|PAPERCONF=$WORK/paper-fifo||A4|
the paper file a link to a FIFO|PAPERCONF=$WORK/paper-link||A4|
the paper file a device|PAPERCONF=/dev/zero||A4|
CASES

# --- -o: the same bytes as standard output, an old file's mode kept, "-".
run --sheet "$FIGHTER" --format json
cp out stdout.json
printf 'old\n' >kept.json && chmod 640 kept.json
run --sheet "$FIGHTER" --format json --output kept.json
expect "-o over a file" 0
cmp -s kept.json stdout.json || failed "-o: not the bytes of standard output"
[ "$(stat -c %a kept.json)" = 640 ] || failed "-o: the mode became $(stat -c %a kept.json)"
run --sheet "$FIGHTER" -o text.txt
cmp -s text.txt FIGHTER.txt || failed "-o: the text format differs from standard output"
run --sheet "$FIGHTER" --format json -o -
cmp -s out stdout.json || failed "-o -: not standard output"
SOURCE_DATE_EPOCH=1700000000 "$BIN" --sheet "$FIGHTER" --format pdf -o one.pdf
SOURCE_DATE_EPOCH=1700000000 "$BIN" --sheet "$FIGHTER" --format pdf -o two.pdf
cmp -s one.pdf two.pdf || failed "SOURCE_DATE_EPOCH: two PDFs of one character differ"
SOURCE_DATE_EPOCH=253402300799 "$BIN" --sheet "$FIGHTER" --format pdf -o last.pdf
grep -q 'CreationDate: *Fri Dec 31 23:59:59 9999 UTC' <(pdfinfo last.pdf) ||
  failed "SOURCE_DATE_EPOCH at the last second: $(pdfinfo last.pdf | grep CreationDate)"
# Outside 0 to the last second of 9999, or not a whole number: refused.
for epoch in 253402300800 -1 +5 1e9 12x; do
  SOURCE_DATE_EPOCH=$epoch bounded "$BIN" --sheet "$FIGHTER" --format pdf -o epoch.pdf \
    </dev/null >"$WORK/out" 2>"$WORK/err"
  status=$?
  expect "SOURCE_DATE_EPOCH=$epoch" 1
  expect_one_line "SOURCE_DATE_EPOCH=$epoch" \
    '^chargen: SOURCE_DATE_EPOCH is not a whole number of seconds from 0 to 253402300799$'
  [ ! -e epoch.pdf ] || failed "SOURCE_DATE_EPOCH=$epoch: a PDF was written"
done

# --- Refusals: one line, the documented status, nothing written.
mkdir refusals && cd refusals
printf 'not a character\r\n' >junk.HRO
printf 'old\n' >locked.pdf && chmod 444 locked.pdf
while IFS='|' read -r what code pattern args; do
  read -r -a argv <<<"$args"
  run "${argv[@]}"
  expect "$what" "$code"
  expect_one_line "$what" "$pattern"
done <<CASES
an unknown format|2|unknown format 'yaml' \(text, markdown, json, pdf, foundry-ars or foundry-ose\); try 'chargen --help'|--sheet $FIGHTER --format yaml
an unknown paper|2|unknown paper size 'a3'|--sheet $FIGHTER --format pdf --paper a3
an empty -o|2|option '--output' needs a file name|--sheet $FIGHTER --output=
--format without --sheet|2|option '--format' needs --sheet|--format json
-o into a missing folder|1|^chargen: nowhere/sheet.json: cannot be written: No such file or directory$|--sheet $FIGHTER --format json -o nowhere/sheet.json
not a character file|1|^chargen: junk.HRO: not a character file$|--sheet junk.HRO --format pdf -o junk.pdf
CASES
# Refused by its mode, for root too.
run --sheet "$FIGHTER" --format pdf -o locked.pdf
expect "-o onto a write-protected file" 1
expect_one_line "-o onto a write-protected file" '^chargen: locked.pdf: cannot be written: Permission denied$'
[ "$(cat locked.pdf)" = old ] || failed "the write-protected file changed"
[ "$(ls -A | sort | tr '\n' ' ')" = "junk.HRO locked.pdf " ] || failed "refusals left files: $(ls -A)"

# -o onto the character file itself, by any name that reaches it, is
# refused and leaves it byte for byte; onto a pipe or a device it says
# that it is no plain file.
cp "$FIGHTER" HERO.HRO && ln HERO.HRO hard.HRO && ln -s HERO.HRO soft.txt && mkfifo pipe
for output in HERO.HRO ./HERO.HRO "$PWD/HERO.HRO" hard.HRO soft.txt; do
  for format in text pdf; do
    run --sheet HERO.HRO --format $format -o "$output"
    expect "-o $output onto its input ($format)" 1
    expect_one_line "-o $output onto its input ($format)" \
      "^chargen: $output: is the character file itself; the sheet would replace it$"
  done
done
cmp -s HERO.HRO "$FIGHTER" || failed "-o onto its input changed the character file"
for output in pipe /dev/null; do
  run --sheet HERO.HRO --format json -o "$output"
  expect "-o $output" 1
  expect_one_line "-o $output" "^chargen: $output: cannot be written: not a plain file$"
done
cd "$WORK"

# --- A PDF is not written to a terminal, but to a pipe it is.
script -qec "'$BIN' --sheet '$FIGHTER' --format pdf; echo status=\$?" /dev/null >tty.txt 2>&1
tr -d '\r' <tty.txt >tty-plain.txt
grep -qx 'chargen: a PDF is not written to a terminal; use -o FILE' tty-plain.txt ||
  failed "pdf to a terminal: $(head -c 300 tty-plain.txt)"
grep -qx 'status=1' tty-plain.txt || failed "pdf to a terminal: $(tail -n1 tty-plain.txt)"
[ "$(wc -l <tty-plain.txt)" = 2 ] || failed "pdf to a terminal wrote more: $(head -c 300 tty-plain.txt)"
run --sheet "$FIGHTER" --format pdf
expect "pdf to a pipe" 0
head -c 5 out | grep -qx '%PDF-' || failed "pdf to a pipe: no PDF"

# --- The text formats need no export program; a PDF's is found beside the
# game, never through PATH.
mkdir -p alone fake
cp "$BIN" alone/chargen
for format in text markdown json; do
  PATH=$WORK/fake:$PATH bounded alone/chargen --sheet "$FIGHTER" --format $format >out 2>err
  status=$?
  expect "$format without the export program" 0
done
printf '#!/bin/sh\necho FAKE\n' >fake/chargen-export && chmod +x fake/chargen-export
PATH=$WORK/fake:$PATH bounded alone/chargen --sheet "$FIGHTER" --format pdf -o alone.pdf >out 2>err
status=$?
expect "no export program" 1
expect_one_line "no export program" "^chargen: the export program .*chargen-export cannot be run: No such file or directory$"
grep -qF "$WORK/alone/../libexec/chargen/chargen-export " err || failed "no export program: not sought in libexec: $(cat err)"

# --- The game links neither the drawing library nor the fonts nor the
# paper; the JSON code it holds is touched only by a JSON sheet.
readelf -d "$BIN" | grep NEEDED | grep -Eiq 'cairo|paper|fontconfig|freetype' &&
  failed "the game links: $(readelf -d "$BIN" | grep NEEDED)"
nm -C "$BIN" 2>/dev/null | grep -qE ' (cairo_|Fc[A-Z][a-z]|FT_[A-Z]|paperinit)' && failed "the game holds drawing, font or paper code"
# Nor the C++ streams' locales: one file stream costs the game's start-up
# some 280 KiB of pages (seen where the C++ runtime is linked in whole).
nm -C "$BIN" 2>/dev/null | grep -q 'std::locale::' && failed "the game holds the C++ stream locales"

checks_done

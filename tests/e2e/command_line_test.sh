#!/bin/bash
# The real program's command line: what each option writes on which
# stream and with which exit status, that a wrong command line never starts
# the game, the sheet export, and the character files of --directory.
# Usage: command_line_test.sh PATH/TO/chargen
. "$(dirname "$0")/lib.sh" "$1"
GOLDEN=$(cd "$E2E/../files/golden" && pwd)
mkdir "$WORK/run"
cd "$WORK/run"


# Runs chargen with the arguments given, the replies of $REPLIES (a menu
# choice 6 by default) on its input; keeps $status, $WORK/out, $WORK/err.
REPLIES=$'6\n'
run() {
  printf '%s' "$REPLIES" | bounded "$BIN" "$@" >"$WORK/out" 2>"$WORK/err"
  status=$?
}
lines() { wc -l <"$1" | tr -d ' '; }

# expect WHAT STATUS: the status of the last run.
expect_status() {
  [ "$status" = "$2" ] || failed "$1: status $status, expected $2 (stderr: $(cat "$WORK/err"))"
}
expect_empty() {
  [ -s "$WORK/$2" ] && failed "$1: unexpected std$2: $(head -c 300 "$WORK/$2")"
}

# --- Help and version: standard output only, status 0, no game.
for option in -h --help --he; do
  run "$option"
  expect_status "$option" 0
  expect_empty "$option" err
  head -n1 "$WORK/out" | grep -qx 'Usage: chargen \[OPTION\]\.\.\.' || failed "$option: no usage line"
  for documented in --directory --sheet --seed --no-recovery --plain --screen-reader --format --output --paper --help --version \
    text markdown json pdf a4 letter; do
    grep -qw -- "$documented" "$WORK/out" || failed "$option: the usage does not list $documented"
  done
  grep -q "MAIN MENU" "$WORK/out" && failed "$option: the game started"
done
for option in -V --version; do
  run "$option"
  expect_status "$option" 0
  expect_empty "$option" err
  [ "$(cat "$WORK/out")" = "chargen ${CHARGEN_VERSION:?ctest passes the version}" ] || failed "$option: version line $(cat "$WORK/out")"
done

# --- A wrong command line: one line on standard error naming the culprit
# and pointing at --help, status 2, nothing on standard output, no game.
while IFS='|' read -r what named args; do
  read -r -a argv <<<"$args"
  run "${argv[@]}"
  expect_status "$what" 2
  expect_empty "$what" out
  [ "$(lines "$WORK/err")" = 1 ] || failed "$what: $(lines "$WORK/err") lines on stderr"
  grep -qF -- "$named" "$WORK/err" || failed "$what: stderr does not name $named: $(cat "$WORK/err")"
  grep -qF -- "--help" "$WORK/err" || failed "$what: no hint at --help: $(cat "$WORK/err")"
done <<'CASES'
an unknown long option|'--bogus'|--bogus
an unknown short option|'-x'|-x
an unknown option after a good one|'--frobnicate'|-d . --frobnicate
a stray argument|'HERO'|HERO
a stray argument after the options' end|'--help'|-- --help
a value for an option without one|'--version'|--version=2
a directory option without its value|'-d'|-d
a long directory option without its value|'--directory'|--directory
a sheet option without its file|'--sheet'|--sheet
a seed that is not a number|'x7'|--seed x7
a seed beyond 32 bits|'4294967296'|--seed=4294967296
a negative seed|'-1'|--seed -1
CASES

# A directory that cannot hold the files: one clear line, status 2, no game.
touch "$WORK/plain"
cases=("$WORK/missing|No such file or directory" "$WORK/plain|Not a directory")
if [ "$(id -u)" -ne 0 ]; then
  mkdir "$WORK/closed" && chmod 000 "$WORK/closed"
  cases+=("$WORK/closed|Permission denied")
fi
for entry in "${cases[@]}"; do
  dir=${entry%%|*}
  for option in -d --directory; do
    run "$option" "$dir"
    expect_status "$option $dir" 2
    expect_empty "$option $dir" out
    [ "$(lines "$WORK/err")" = 1 ] || failed "$option $dir: $(lines "$WORK/err") lines on stderr"
    grep -qF -- "$dir: ${entry#*|}" "$WORK/err" || failed "$option $dir: stderr $(cat "$WORK/err")"
  done
done
[ -z "$(ls -A "$WORK/run")" ] || failed "a refused command line left files: $(ls -A "$WORK/run")"

# --- The sheet export: the report as the printer gets it, LF line ends.
run --sheet "$GOLDEN/FIGHTER.HRO"
expect_status "--sheet" 0
expect_empty "--sheet" err
cp "$WORK/out" "$WORK/sheet"
grep -q $'\r' "$WORK/sheet" && failed "--sheet: CR in the output"
[ "$(head -n1 "$WORK/sheet")" = "                           CHARACTER NAME:   BRUNO" ] ||
  failed "--sheet: first line $(head -n1 "$WORK/sheet")"
[ "$(tail -c1 "$WORK/sheet" | od -An -c | tr -d ' ')" = '\n' ] || failed "--sheet: no line end at the end"
# A relative file is taken in --directory.
run --directory "$GOLDEN" --sheet FIGHTER.HRO
expect_status "--sheet in --directory" 0
cmp -s "$WORK/out" "$WORK/sheet" || failed "--sheet in --directory gives another sheet"
# "--" ends the options even where --sheet's own file was due. A name with
# blanks at its ends is found as menu 2 finds it, which never sees them.
mkdir "$WORK/names"
cp "$GOLDEN/FIGHTER.HRO" "$WORK/names/-x.HRO"
cp "$GOLDEN/FIGHTER.HRO" "$WORK/names/BRUNHILD.HRO"
for args in "--sheet|--|-x.HRO" "--sheet| brunhild " "--sheet|--|	brunhild"; do
  IFS='|' read -ra words <<<"$args"
  run -d "$WORK/names" "${words[@]}"
  expect_status "${words[*]}" 0
  cmp -s "$WORK/out" "$WORK/sheet" || failed "${words[*]}: another sheet: $(head -c 200 "$WORK/err")"
done
# A name that two files match in case alone names them both.
cp "$GOLDEN/FIGHTER.HRO" "$WORK/names/Brunhild.HRO"
run -d "$WORK/names" --sheet brunhild
expect_status "two files of the name in case alone" 1
grep -qxE "chargen: brunhild: matches more than one file when case is ignored \((BRUNHILD.HRO, Brunhild.HRO|Brunhild.HRO, BRUNHILD.HRO)\); give the file's whole name" "$WORK/err" ||
  failed "two files of the name in case alone: $(cat "$WORK/err")"

# The same sheet as the game shows on the screen, read from --directory,
# without its pauses and the gold (the screen's first page ends with two
# empty lines, the report's with one).
REPLIES=$'2\nFIGHTER\n\n\n6\n'
run -d "$GOLDEN"
expect_status "reading in --directory" 0
awk '
  /CHARACTER NAME:/ { page = 1 }
  page == 1 && /^RETURN WHEN READY TO CONTINUE/ { page = 2; firstPageEnd = count; next }
  page == 2 && /^SAVINGS = / { exit }
  page { line[++count] = $0 }
  END {
    for (i = 1; i < firstPageEnd; i++) print line[i]
    for (i = firstPageEnd + 1; i < count; i++) print line[i]
  }
' "$WORK/out" >"$WORK/screen-sheet"
[ -s "$WORK/screen-sheet" ] || failed "no sheet on the screen: $(head -c 500 "$WORK/out")"
cmp -s "$WORK/screen-sheet" "$WORK/sheet" || {
  failed "--sheet differs from the sheet on the screen:"
  diff <(cat -A "$WORK/screen-sheet") <(cat -A "$WORK/sheet") | head -20
}
REPLIES=$'6\n'

# A file that gives no sheet: one line naming it and the cause, status 1,
# nothing on standard output.
mkdir "$WORK/folder.HRO"
printf 'not a character\r\n' >"$WORK/junk.HRO"
cases=("$WORK/nobody.HRO|No such file or directory" "$WORK/folder.HRO|not a character file"
  "$WORK/junk.HRO|not a character file" "/dev/null|not a character file")
if [ "$(id -u)" -ne 0 ]; then
  cp "$GOLDEN/FIGHTER.HRO" "$WORK/locked.HRO" && chmod 000 "$WORK/locked.HRO"
  cases+=("$WORK/locked.HRO|cannot be read: Permission denied")
fi
for entry in "${cases[@]}"; do
  file=${entry%%|*}
  run --sheet "$file"
  expect_status "--sheet $file" 1
  expect_empty "--sheet $file" out
  [ "$(lines "$WORK/err")" = 1 ] || failed "--sheet $file: $(lines "$WORK/err") lines on stderr"
  [ "$(cat "$WORK/err")" = "chargen: $file: ${entry#*|}" ] || failed "--sheet $file: $(cat "$WORK/err")"
done

# Names, folders and options carrying a terminal's control sequences (a
# title string ended by a bell, a colour, a line feed, a C1 CSI, a
# reversing format character): the message names them, but standard error
# gets no control byte, only the visible substitutes.
hostile=$'\e]2;PWN\a\e[41m\nX\xc2\x9b2J\xe2\x80\xaeZ'
shown='␛]2;PWN␇␛[41m␊X�2J�Z'
expect_shown() {
  local what="$*"
  run "$@"
  [ "$status" = 0 ] && failed "$what: status 0"
  expect_empty "$what" out
  [ "$(lines "$WORK/err")" = 1 ] || failed "$what: $(lines "$WORK/err") lines on stderr"
  LC_ALL=C grep -q '[[:cntrl:]]' "$WORK/err" && failed "$what: a control byte on stderr: $(od -c "$WORK/err")"
  LC_ALL=C grep -q $'\xc2[\x80-\x9f]\|\xe2\x80\xae' "$WORK/err" && failed "$what: C1 or format character on stderr"
  grep -qF -- "$shown" "$WORK/err" || failed "$what: the name is not shown: $(cat "$WORK/err")"
}
expect_shown --sheet "$WORK/$hostile.HRO"
expect_shown -d "$WORK/$hostile"
expect_shown "--directory=$WORK/$hostile"
expect_shown "--$hostile"
expect_shown -d "$WORK" "$hostile"

# --- --directory: the listing, reading and saving happen there, and
# nothing in the current directory.
mkdir "$WORK/party"
cp "$GOLDEN/FIGHTER.HRO" "$WORK/party/"
REPLIES=$'2\nFIGHTER\n\n\n4\nCOPY\n2\n?\nCOPY\n\n\n6\n'
run --directory "$WORK/party"
expect_status "saving in --directory" 0
cmp -s "$WORK/party/COPY.HRO" "$GOLDEN/FIGHTER.HRO" || failed "COPY.HRO is not saved in --directory"
grep -qE '^(FIGHTER |COPY    )\.HRO +(FIGHTER |COPY    )\.HRO' "$WORK/out" ||
  failed "the listing does not show the directory's files: $(grep -F '.HRO' "$WORK/out")"
[ "$(grep -c 'CHARACTER NAME:   BRUNO' "$WORK/out")" = 2 ] || failed "the saved copy was not read back"
[ -z "$(ls -A "$WORK/run")" ] || failed "files in the current directory: $(ls -A "$WORK/run")"

checks_done

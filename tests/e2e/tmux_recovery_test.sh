#!/bin/bash
# The unsaved character kept at every way out: 6 after a creation, 13 after
# a purchase, Ctrl-C, a hang-up, SIGABRT or SIGSEGV sent by kill and the
# end of the input each leave the character file that a save would have
# written in the state directory,
# with one line on standard error; a saved or unchanged character leaves
# nothing; a state directory that cannot be made still ends the program
# cleanly. Also the reply field after a purchase shows only what is typed.
GOLDEN=$(realpath "$(dirname "$0")/../files/golden")
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/tmux_lib.sh"

export HOME=$WORK/home XDG_STATE_HOME=$WORK/state
STATE=$XDG_STATE_HOME/chargen
mkdir -p "$HOME" "$WORK/play"
cp "$GOLDEN/FIGHTER.HRO" "$WORK/play/"
cd "$WORK" || exit 1

kept() { ls -A "$STATE" 2>/dev/null; }
fresh() { rm -rf "$XDG_STATE_HOME" "$WORK/err"; }
# One line on standard error that names the kept file and how to read it.
expect_kept_line() {
  [ "$(grep -c . "$WORK/err")" = "$2" ] || fail "$1: standard error is: $(cat "$WORK/err")"
  grep -qxF "chargen: the unsaved character is kept in $STATE/$3; to read it back, run chargen -d $STATE, choose 2 and enter ${3%.HRO}" "$WORK/err" ||
    fail "$1: no line naming $3: $(cat "$WORK/err")"
}

# FIGHTER.HRO read and SHIELD,large (armour item 10) bought: the file a
# save of it writes, and the replies that lead there.
READ_AND_BUY='2\nFIGHTER\n\n\n3\n1\n10\nN\n'
printf "${READ_AND_BUY}12\n4\nEXPECTED\n6\n" | "$BIN" -d play >/dev/null 2>err ||
  fail "the reference save ended with $?"
[ -s play/EXPECTED.HRO ] || fail "the reference save was not made"
cmp -s play/EXPECTED.HRO "$GOLDEN/FIGHTER.HRO" && fail "the purchase changed nothing"
[ -s err ] && fail "the reference save wrote: $(cat err)"
[ -z "$(kept)" ] || fail "a saved character was kept: $(kept)"

# A file read and left unchanged, and a visit without a purchase: nothing.
fresh
printf '2\nFIGHTER\n\n\n3\n1\nN\n12\n6\n' | "$BIN" -d play >/dev/null 2>err
[ -z "$(kept)" ] && [ ! -s err ] || fail "an unchanged character was kept: $(kept) $(cat err)"

# The end of the input after a purchase.
fresh
printf "${READ_AND_BUY}12\n" | "$BIN" -d play >/dev/null 2>err
expect_kept_line "the end of input" 2 BRUNO.HRO
grep -qxF "chargen: the input has ended; the program stops." err || fail "no end-of-input line"
cmp -s "$STATE/BRUNO.HRO" play/EXPECTED.HRO || fail "the end of input kept another file"
[ "$(stat -c %a "$XDG_STATE_HOME") $(stat -c %a "$STATE")" = "700 700" ] ||
  fail "the state directories are not private"

# Turned off.
fresh
printf "${READ_AND_BUY}12\n6\n" | "$BIN" -d play --no-recovery >/dev/null 2>err
[ -z "$(kept)" ] && [ ! -s err ] || fail "--no-recovery kept: $(kept) $(cat err)"

# A state directory that cannot be made: the program ends as before, with
# one line that says so.
fresh
: >"$WORK/afile"
printf "${READ_AND_BUY}12\n6\n" | XDG_STATE_HOME=$WORK/afile "$BIN" -d play >/dev/null 2>err
status=$?
[ $status = 0 ] || fail "an unwritable state directory ended with status $status"
[ "$(cat err)" = "chargen: the unsaved character could not be kept in $WORK/afile/chargen: Not a directory" ] ||
  fail "an unwritable state directory wrote: $(cat err)"

# In the terminal: read, buy, then end by 13, by Ctrl-C, by a hang-up, and
# by SIGABRT and SIGSEGV sent with kill, which are no fault of the
# program's. A sanitizer's own report on them would take the place of the
# program's handlers.
export ASAN_OPTIONS=handle_segv=0:handle_abort=0 UBSAN_OPTIONS=handle_segv=0:handle_abort=0
start_bought() {
  fresh
  start_pane "trap : INT; cd \"$WORK\" && \"$BIN\" -d play 2>err; echo \"EXITED \$?\""
  wait_for "ENTER 1-6?"
  read_from_disk FIGHTER
  keys 3 Enter
  wait_for "WHAT DEPARTMENT WILL YOU SEE"
  keys 1 Enter
  wait_for "ITEM# (M)ORE (N)ONE (R)EFUND?"
  keys 10 Enter
  wait_for " 10 SHIELD,large             15 g.p.       1"
}
for way in 13 INT HUP ABRT SEGV; do
  start_bought
  if [ $way = 13 ]; then
    # The page written over the old one: the row holds the new reply alone.
    keys 1
    wait_for_value '#{cursor_x}' 31
    [ "$(screen | grep -F 'ITEM# (M)ORE')" = "ITEM# (M)ORE (N)ONE (R)EFUND? 1" ] ||
      fail "the reply field shows: $(screen | grep -F 'ITEM# (M)ORE')"
    keys BSpace N Enter
    wait_for "WHAT DEPARTMENT WILL YOU SEE"
    keys 13 Enter
    status=0
  elif [ $way = INT ]; then
    keys C-c
    status=130
  else
    pid=$(program_pid)
    wait_in_call "$pid" "the listing" sleeping
    kill -"$way" "$pid"
    status=$((128 + $(kill -l "$way")))
  fi
  wait_for_exit $status
  expect_restored
  lines=1
  [ $way = 13 ] || lines=2  # and the line that names the signal
  expect_kept_line "the end by $way" $lines BRUNO.HRO
  case $way in
    INT) named=Interrupt ;; HUP) named=Hangup ;; ABRT) named=Aborted ;; SEGV) named="Segmentation fault" ;;
  esac
  [ $way = 13 ] || grep -qxF "chargen: stopped by signal $((status - 128)) ($named)." "$WORK/err" ||
    fail "the end by $way: no line naming the signal: $(cat "$WORK/err")"
  cmp -s "$STATE/BRUNO.HRO" play/EXPECTED.HRO || fail "the end by $way kept another file"
done

# 6 after a creation with typed scores: the file reads back as the same
# character, and saving it again writes the same bytes.
fresh
start_pane "cd \"$WORK\" && \"$BIN\" -d play 2>err; echo \"EXITED \$?\""
wait_for "ENTER 1-6?"
keys 1 Enter
wait_for "DO YOU WISH TO TRY AGAIN?"
keys T Enter
type_scores 17 0 14 14 14 14 14
create_male_human_fighter Tint
screen >"$WORK/created"
keys Enter
wait_for "HIT RETURN TO CONTINUE"
keys Enter
wait_for "ENTER 1-6?"
[ -z "$(kept)" ] || fail "a file was kept before the end: $(kept)"
keys 6 Enter
wait_for_exit 0
expect_restored
expect_kept_line "6 after a creation" 1 Tint.HRO

start_pane "cd \"$WORK\" && \"$BIN\" -d \"$STATE\" 2>err; echo \"EXITED \$?\""
wait_for "ENTER 1-6?"
keys 2 Enter
wait_for "ENTER FILENAME OR (?) ?"
keys Tint Enter
wait_for "RETURN WHEN READY TO CONTINUE?"
screen | diff "$WORK/created" - >"$WORK/sheets" || fail "the kept character differs: $(cat "$WORK/sheets")"
keys Enter
wait_for "HIT RETURN TO CONTINUE"
keys Enter
wait_for "ENTER 1-6?"
keys 4 Enter
wait_for "ENTER FILENAME OR (?) ?"
keys COPY Enter
wait_for "ENTER 1-6?"
keys 6 Enter
wait_for_exit 0
cmp -s "$STATE/Tint.HRO" "$STATE/COPY.HRO" || fail "the kept file is not what a save writes"
[ ! -s "$WORK/err" ] || fail "a read and saved character wrote: $(cat "$WORK/err")"
[ "$(kept | tr '\n' ' ')" = "COPY.HRO Tint.HRO " ] || fail "the state directory holds: $(kept)"
echo "PASS"

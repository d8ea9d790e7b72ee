#!/bin/bash
# Saves of the real program killed with SIGKILL at random moments: after
# each kill the character file is the old one or the new one byte for byte,
# and after the next save no temporary file is left beside it. Then several
# programs save the same name at once, some of them killed: every save that
# is not killed works, and one whole file stays.
. "$(dirname "$0")/lib.sh" "$1"
GOLDEN=$(realpath "$E2E/../files/golden")
cd "$WORK" || exit 1

LANES=20   # programs started side by side, each in a directory of its own
ROUNDS=10  # kills in each: 200 in all

# Two characters as the program saves them, A and B, read and saved over
# and over: the two files a save may leave.
cp "$GOLDEN/FIGHTER.HRO" "$GOLDEN/SHORT.HRO" .
printf '2\nFIGHTER\n\n\n4\nA\n2\nSHORT\n\n\n4\nB\n6\n' | bounded "$BIN" >/dev/null 2>&1
printf '2\nB\n\n\n4\nB2\n6\n' | bounded "$BIN" >/dev/null 2>&1
[ -s A.HRO ] && [ -s B.HRO ] || fail "the reference saves were not made"
cmp -s A.HRO B.HRO && fail "the two reference saves are alike"
cmp -s B.HRO B2.HRO || fail "a character read and saved again is not the same file"
cycle='2\nA\n\n\n4\nHERO\n2\nB\n\n\n4\nHERO\n'
burst=$(for _ in $(seq 800); do printf '%s' "$cycle"; done)

temporaries() { ls -A | grep '^\.HERO\.HRO\.tmp' ; }
whole() { cmp -s HERO.HRO ../A.HRO || cmp -s HERO.HRO ../B.HRO; }
# Waits (a bound for hangs only) until the output shows the menu n times.
menus() { poll_until "$WAIT_LIMIT" menu_count_at_least "$@"; }
menu_count_at_least() { [ "$(grep -c '^ *MAIN MENU$' "$2")" -ge "$1" ]; }
randomSleep() { sleep "0.$(printf '%03d' $((RANDOM % ${1})))"; }

lane() {
  mkdir "lane$1" && cd "lane$1" || exit 1
  cp ../A.HRO ../B.HRO . && cp ../A.HRO HERO.HRO
  mkfifo in
  local pid=0 round left=0
  local lane=$1
  laneFail() { [ $pid != 0 ] && kill -KILL $pid 2>/dev/null; echo "FAIL: lane $lane: $*"; exit 1; }
  for round in $(seq 0 $ROUNDS); do
    # The output is emptied before the input is opened, so before the
    # opening below returns.
    "$BIN" >out 2>err <in &
    pid=$!
    exec 3>in
    # One save to its end: the program then waits at the menu.
    printf '2\nB\n\n\n4\nHERO\n' >&3
    menus 3 out || laneFail "round $round: no menu after a save: $(tail -n3 out) $(cat err)"
    cmp -s HERO.HRO ../B.HRO || laneFail "round $round: a whole save did not make B: $(tail -n5 out)"
    [ -z "$(temporaries)" ] || laneFail "round $round: a temporary after a save: $(temporaries)"
    if [ "$round" = "$ROUNDS" ]; then
      printf '6\n' >&3
      exec 3>&-
      wait_ended $pid "lane $lane: the last program"
      wait $pid || laneFail "the last program ended with $?"
      break
    fi
    # Then saves without end, killed at a moment no one chose.
    printf '%b' "$burst" >&3
    randomSleep 60
    kill -KILL $pid
    { wait $pid; } 2>/dev/null
    pid=0
    exec 3>&-
    whole || laneFail "round $round: after a kill the file is neither old nor new"
    grep -q 'ERROR\|BAD FILE NAME' out && laneFail "round $round: a save failed: $(grep 'ERROR\|BAD' out)"
    [ -n "$(temporaries)" ] && left=$((left + 1))
  done
  grep -q 'ERROR\|BAD FILE NAME' out && laneFail "the last save failed: $(grep 'ERROR\|BAD' out)"
  echo $left >left
}

pids=()
for i in $(seq $LANES); do
  lane "$i" &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
[ $status = 0 ] || exit 1
left=0
for count in lane*/left; do left=$((left + $(cat "$count"))); done
echo "$((LANES * ROUNDS)) kills; $left of them left a temporary file behind"
# Each kill is as likely to fall in a save as the saves fill the time; if
# none did, the loop tried nothing.
[ "$left" -gt 0 ] || fail "no kill fell inside a save"

# Four programs saving the same name at once; two of them killed part-way.
# A program's save never loses its temporary to another's removal of left
# ones (the save would fail), and one whole file stays.
mkdir shared && cd shared || exit 1
cp ../A.HRO ../B.HRO . && cp ../A.HRO HERO.HRO
for _ in $(seq 150); do printf '%b' "$cycle"; done >replies
printf '6\n' >>replies
savers=()
for i in 1 2 3 4; do
  "$BIN" <replies >"out$i" 2>"err$i" &
  savers+=($!)
done
menus 20 out3 && menus 20 out4 || fail "the savers to be killed did not start saving"
randomSleep 100
kill -KILL "${savers[2]}" "${savers[3]}"
{ wait "${savers[2]}" "${savers[3]}"; } 2>/dev/null
for i in 1 2; do
  wait_ended "${savers[$((i - 1))]}" "saver $i"
  wait "${savers[$((i - 1))]}" || fail "saver $i ended with $?: $(cat "err$i")"
done
for i in 1 2; do
  [ "$(grep -c '^ENTER FILENAME OR (?) ? HERO$' "out$i")" = 300 ] || fail "saver $i did not save 300 times"
  grep -q 'ERROR\|BAD FILE NAME' "out$i" && fail "a save of saver $i failed: $(grep 'ERROR\|BAD' "out$i" | head -n3)"
done
whole || fail "savers at once left a file that is neither save"
printf '2\nB\n\n\n4\nHERO\n6\n' | bounded "$BIN" >/dev/null 2>&1
cmp -s HERO.HRO ../B.HRO || fail "the save after the savers did not make B"
[ -z "$(temporaries)" ] || fail "temporaries after the savers' next save: $(temporaries)"
echo "PASS"

#!/bin/bash
# Stop signals at random moments of a save, of the recovery on the way out
# and of a PDF export, 200 runs of each: no temporary file is ever left,
# and every file is whole: the old one or the new one, byte for byte. The
# game is sent its signal twice, as a person insists, the second one at a
# random moment after the first; the export program, which keeps the
# signals' default actions, once. Lanes run side by side.
. "$(dirname "$0")/lib.sh" "$1"
GOLDEN=$(realpath "$E2E/../files/golden")
export HOME=$WORK/home SOURCE_DATE_EPOCH=0
cd "$WORK" || exit 1

LANES=40
ROUNDS=5   # in each lane: 200 runs of each kind
# A job of a script starts with SIGINT and SIGQUIT ignored: none of them.
SIGNALS=(TERM USR1 USR2 HUP)  # the export program's; the game is sent the first three twice

# The signals and the moments are drawn from one seed, printed, so that a
# failing run's draws can be made again: KILL_LOOP_SEED=N replays seed N
# (each lane draws from the seed and its number; a subshell would start a
# sequence of its own, so every draw is made in the lane's shell itself).
SEED=${KILL_LOOP_SEED:-$((RANDOM * 32768 + RANDOM))}
echo "seed $SEED (KILL_LOOP_SEED=$SEED replays its draws)"
# A sleep of a random number of microseconds below $1, without a process.
exec {never}<> <(:)
random_sleep() {
  local fraction
  printf -v fraction '%06d' $(((RANDOM * 32768 + RANDOM) % $1))
  read -r -t "0.$fraction" -u $never
}
# SIGNAL becomes one of the first $1 signals.
random_signal() { SIGNAL=${SIGNALS[RANDOM % $1]}; }
temporaries() { find "$@" -name '.*.tmp*'; }
# Waits until process $1, a job of the lane, has ended (lib.sh's wait_ended)
# and takes its status, so that the shell's note of it is written here.
ended() { wait_ended "$1" "$2"; { wait "$1"; } 2>/dev/null; }
# Waits until the output shows the fixed text $1 at least twice.
shown_twice() { wait_until "\"$1\" did not show twice" file_holds_lines out "$1" 2; }

# The files a run may leave: the two characters a save writes, the kept
# character, the old and the new sheet.
cp "$GOLDEN/FIGHTER.HRO" "$GOLDEN/SHORT.HRO" .
printf '2\nFIGHTER\n\n\n4\nA\n2\nSHORT\n\n\n4\nB\n6\n' | bounded "$BIN" >/dev/null 2>&1
READ_AND_BUY='2\nA\n\n\n3\n1\n10\nN\n12\n'
printf "${READ_AND_BUY}6\n" | XDG_STATE_HOME=$WORK/kept bounded "$BIN" >/dev/null 2>&1
bounded "$BIN" --sheet FIGHTER.HRO --format pdf -o NEW.pdf || fail "the reference sheet was not made"
printf 'old sheet\n' >OLD.pdf
[ -s A.HRO ] && [ -s B.HRO ] && [ -s kept/chargen/BRUNO.HRO ] || fail "the reference files were not made"
cycle='2\nA\n\n\n4\nHERO\n2\nB\n\n\n4\nHERO\n'
burst=$(for _ in $(seq 100); do printf '%s' "$cycle"; done)

# A game saving HERO.HRO over and over, its two signals at a random moment.
save_run() {
  cp "$WORK/A.HRO" HERO.HRO
  rm -f in && mkfifo in
  "$BIN" <in >out 2>err &
  local pid=$!
  exec {input}>in
  printf '%b' "$burst" >&$input
  shown_twice "ENTER FILENAME OR (?) ? HERO"
  random_signal 3
  random_sleep 20000
  kill -"$SIGNAL" $pid
  random_sleep 200
  kill -"$SIGNAL" $pid 2>/dev/null
  ended $pid "a saving game"
  exec {input}>&-
  cmp -s HERO.HRO "$WORK/A.HRO" || cmp -s HERO.HRO "$WORK/B.HRO" || echo "torn save: HERO.HRO"
}

# A game ending with a purchase unsaved, the second signal at a random
# moment of its way out, where the character is kept.
recovery_run() {
  rm -rf state in && mkfifo in
  XDG_STATE_HOME=$PWD/state "$BIN" <in >out 2>err &
  local pid=$!
  exec {input}>in
  printf "$READ_AND_BUY" >&$input
  shown_twice "WHAT DEPARTMENT WILL YOU SEE"
  random_signal 3
  kill -"$SIGNAL" $pid
  random_sleep 3000
  kill -"$SIGNAL" $pid 2>/dev/null
  ended $pid "a game on its way out"
  exec {input}>&-
  local file
  for file in state/chargen/*.HRO; do
    [ -e "$file" ] || continue
    cmp -s "$file" "$WORK/kept/chargen/BRUNO.HRO" || echo "torn recovery: $file"
    echo kept >>kept
  done
}

# A PDF export onto the old sheet, its signal at a random moment.
export_run() {
  cp "$WORK/OLD.pdf" F.pdf
  "$BIN" --sheet "$WORK/FIGHTER.HRO" --format pdf -o F.pdf 2>/dev/null &
  local pid=$!
  random_signal 4
  random_sleep 15000
  kill -"$SIGNAL" $pid 2>/dev/null
  ended $pid "an export"
  if cmp -s F.pdf "$WORK/NEW.pdf"; then echo new >>sheets
  elif cmp -s F.pdf "$WORK/OLD.pdf"; then echo old >>sheets
  else echo "torn sheet: F.pdf"
  fi
}

lane() {
  RANDOM=$((SEED + $1))
  mkdir "lane$1" && cd "lane$1" || exit 1
  local round kind
  for kind in save recovery export; do
    mkdir "$kind" && cd "$kind" && cp "$WORK/A.HRO" "$WORK/B.HRO" . || exit 1
    for ((round = 0; round < ROUNDS; round++)); do
      "${kind}_run"
      # Looked for after each run: the next one's save would remove it.
      temporaries . | sed 's/^/temporary left: /'
    done
    cd ..
  done >problems 2>noise  # the shell's notes of the jobs that signals ended
}

pids=()
for ((i = 1; i <= LANES; i++)); do
  lane "$i" &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
[ $status = 0 ] || fail "a lane failed (seed $SEED): $(cat lane*/problems)"

problems=$(cat lane*/problems)
left=$(grep -h '^temporary left' lane*/problems)
kept=$(cat lane*/recovery/kept 2>/dev/null | wc -l)
new=$(grep -c new lane*/export/sheets | awk -F: '{n += $2} END {print n}')
echo "$((LANES * ROUNDS)) runs of each kind; temporaries left: $(grep -c . <<<"$left");" \
  "$kept characters kept; $new of the sheets made, $((LANES * ROUNDS - new)) not"
[ -z "$problems" ] || fail "$problems (seed $SEED)"
echo "PASS"

#!/bin/bash
# The names the unsaved character is kept under. Programs ending at once
# with characters of one name, or of names that map to one file (Bruno,
# BRUNO, bRUNO, ...), each keep theirs in a file of its own, and each line
# on standard error names the file that holds that program's character. A folder, a pipe or
# an earlier recovery made read-only at the name: the next number. A
# folder with control characters in its name: the read-back command can
# be pasted.
. "$(dirname "$0")/lib.sh" "$1"
export HOME=$WORK/home
cd "$WORK" || exit 1
# A creation of a human fighter (the scores of each seed used here allow
# one) named $1, past its sheet to the menu.
creation() { printf '1\nN\n\n\n7\n3\n1\n%s\n\n\n' "$1"; }
# Seeds whose fighters each have gold of their own, so that a file holding
# another program's character shows.
SEEDS=(1 2 3 4 5 7 8 10 11 12 13 14 15 17 19 21 22 23 25 26)

# N programs, each with a character named as name_of gives it, ended at
# once: by one signal $2 (named $3 in the line) sent to all of them, or,
# for "EOF", by the end of their input. In the state folder $4 (made
# fresh when missing), each program's line names a file of its own that
# holds its character and the gold it showed, and the folder then holds
# $5 files.
at_once() {
  local n=$1 how=$2 state=$4 i status fd file gold pids=() tag=$1$2
  export XDG_STATE_HOME=$state
  for ((i = 0; i < n; i++)); do
    name_of "$i" >"name$tag.$i"
    mkfifo "in$tag.$i"
    "$BIN" --seed "${SEEDS[i]}" <"in$tag.$i" >"out$tag.$i" 2>"err$tag.$i" &
    pids+=($!)
    exec {fd}>"in$tag.$i"
    creation "$(cat "name$tag.$i")" >&$fd
    eval "fds$i=$fd"
  done
  for ((i = 0; i < n; i++)); do
    wait_until "program $i of $n: the menu did not come back after the creation" \
      file_holds_lines "out$tag.$i" 'ENTER 1-6?' 2
  done
  if [ "$how" = EOF ]; then
    for ((i = 0; i < n; i++)); do eval "exec {fds$i}>&-"; done
  else
    kill -"$how" "${pids[@]}"
  fi
  for ((i = 0; i < n; i++)); do
    wait_ended "${pids[i]}" "program $i of $n, ended by $how"
    wait "${pids[i]}" 2>/dev/null
    status=$?
    if [ "$how" = EOF ]; then
      [ $status = 0 ] || fail "program $i of $n ended with $status: $(cat "err$tag.$i")"
    else
      [ $status = $((128 + $(kill -l "$how"))) ] || fail "program $i of $n ended with $status: $(cat "err$tag.$i")"
      grep -qxF "chargen: stopped by signal $(kill -l "$how") ($3)." "err$tag.$i" ||
        fail "program $i of $n: no line naming SIG$how: $(cat "err$tag.$i")"
    fi
  done
  [ "$how" = EOF ] || for ((i = 0; i < n; i++)); do eval "exec {fds$i}>&-"; done
  [ "$(ls -A "$state/chargen" | wc -l)" = "$5" ] ||
    fail "$n programs ended by $how left the files: $(ls -A "$state/chargen"); they said: $(cat "err$tag".*)"
  for ((i = 0; i < n; i++)); do
    name=$(cat "name$tag.$i")
    file=$(sed -n "s|^chargen: the unsaved character is kept in $state/chargen/\([A-Za-z0-9]*\.HRO\);.*|\1|p" "err$tag.$i")
    [ -n "$file" ] || fail "program $i of $n: standard error holds: $(cat "err$tag.$i")"
    [ "$(head -n1 "$state/chargen/$file" | tr -d '\r')" = "\"$name\"" ] ||
      fail "program $i of $n kept $name, but $file holds $(head -n1 "$state/chargen/$file")"
    gold=$(sed -n 's/^SAVINGS = *\([0-9]*\) *GOLD PIECES.*/\1/p' "out$tag.$i")
    [ -n "$gold" ] || fail "program $i of $n showed no gold"
    [ "$(sed -n 11p "$state/chargen/$file" | tr -d '\r')" = "$gold" ] ||
      fail "program $i of $n showed $gold gold, but $file holds $(sed -n 11p "$state/chargen/$file")"
    echo "$gold" >>"golds$tag"
  done
  [ "$(sort -u "golds$tag" | wc -l)" = "$n" ] || fail "the seeds gave two fighters the same gold: $(cat "golds$tag")"
}
# Names that map to one file (Bruno, BRUNO, bRUNO, ...): the letters in
# capitals or not by the bits of the program's number.
mixed_case() {
  local b letter name=
  for ((b = 0; b < 5; b++)); do
    letter=${BRUNO_LETTERS:b:1}
    ((($1 >> b) & 1)) && letter=${letter^^}
    name+=$letter
  done
  echo "$name"
}
BRUNO_LETTERS=bruno
# SIGABRT, sent by another process, is no fault of the program's: it asks
# to stop as SIGTERM does.
export ASAN_OPTIONS=handle_abort=0 UBSAN_OPTIONS=handle_abort=0
name_of() { mixed_case "$1"; }
at_once 2 ABRT Aborted "$WORK/state-abrt" 2 2>/dev/null  # not the shell's own note of the ended jobs
# Ten characters of one name: none replaces another's file, whether the
# programs end by a signal or at the end of their input.
name_of() { echo Bruno; }
at_once 10 TERM Terminated "$WORK/state-term" 10
at_once 10 EOF '' "$WORK/state-eof" 10
# A game another day, with a character of that name again: a file of its
# own, and the ten stay as they were.
before=$(cd "$WORK/state-term/chargen" && md5sum -- *)
creation Bruno | XDG_STATE_HOME=$WORK/state-term bounded "$BIN" --seed 1 >/dev/null 2>err-later
grep -qF "kept in $WORK/state-term/chargen/Bruno11.HRO;" err-later || fail "a later Bruno: $(cat err-later)"
[ "$(cd "$WORK/state-term/chargen" && md5sum -- $(cut -d' ' -f3 <<<"$before"))" = "$before" ] ||
  fail "a later Bruno changed the earlier files"

# Something at the name that is not a plain file the user may write: the
# next number, and what stood there stays as it was.
for what in folder pipe read-only; do
  state=$WORK/state-$what
  mkdir -p "$state/chargen"
  case $what in
    folder) mkdir "$state/chargen/Bruno.HRO" ;;
    pipe) mkfifo "$state/chargen/Bruno.HRO" ;;
    read-only)
      # An earlier recovery, made read-only.
      creation Bruno | XDG_STATE_HOME=$state bounded "$BIN" --seed 1 >/dev/null 2>&1
      printf '"Bruno"' | cmp -s - <(head -c7 "$state/chargen/Bruno.HRO") ||
        fail "read-only: the earlier recovery was not made"
      chmod 444 "$state/chargen/Bruno.HRO"
      ;;
  esac
  listing() { find "$state/chargen" -mindepth 1 ! -name Bruno2.HRO -printf '%P %y %m %s %T@\n' | sort; }
  before=$(listing)
  creation Bruno | XDG_STATE_HOME=$state bounded "$BIN" --seed 1 >/dev/null 2>err-$what
  grep -qF "kept in $state/chargen/Bruno2.HRO;" err-$what || fail "$what at the name: $(cat err-$what)"
  [ "$(listing)" = "$before" ] || fail "$what at the name: it changed: $(ls -l "$state/chargen")"
done
# A state folder whose name holds a line end and an escape sequence: the
# line shows them as visible stand-ins, and its read-back command, pasted
# into a shell as it stands, reads the character back.
odd=$WORK/$'odd\n\e[31mstate'
creation Bruno | XDG_STATE_HOME=$odd bounded "$BIN" --seed 1 >/dev/null 2>err-odd
[ "$(wc -l <err-odd)" = 2 ] || fail "a folder with a line end: standard error holds: $(cat -A err-odd)"
grep -q $'\e' err-odd && fail "the line holds an escape: $(cat -A err-odd)"
command=$(sed -n 's/.*; to read it back, run \(chargen -d .*\), choose 2 and enter Bruno$/\1/p' err-odd)
[ -n "$command" ] || fail "no read-back command: $(cat -A err-odd)"
chargen() { bounded "$BIN" "$@"; }
out=$(printf '2\nBruno\n\n\n6\n' | eval "$command" 2>&1)
grep -qF 'Bruno' <<<"$(grep -F 'NAME' <<<"$out")" ||
  fail "the pasted command $command did not read the character back: $(head -n 30 <<<"$out")"
echo "PASS"

#!/bin/bash
# The names the unsaved character is kept under. Programs ending at once
# with characters whose names map to one file (Bruno, BRUNO, bRUNO, ...)
# each keep theirs in a file of its own, and each line on standard error
# names the file that holds that program's character. A folder, a pipe or
# an earlier recovery made read-only at the name: the next number. A
# folder with control characters in its name: the read-back command can
# be pasted.
. "$(dirname "$0")/lib.sh" "$1"
export HOME=$WORK/home
cd "$WORK" || exit 1
# A creation of a human fighter (the scores of seed 1 allow one) named $1,
# past its sheet to the menu.
creation() { printf '1\nN\n\n\n7\n3\n1\n%s\n\n\n' "$1"; }

# N programs, each with a character of another name mapping to BRUNO.HRO,
# ended by one signal $2 sent to all of them at once.
at_once() {
  local n=$1 i b name letter file status fd pids=() state=$WORK/state$1
  export XDG_STATE_HOME=$state
  for ((i = 0; i < n; i++)); do
    # The name's letters in capitals or not by the bits of i.
    name=
    for ((b = 0; b < 5; b++)); do
      letter=${BRUNO_LETTERS:b:1}
      (((i >> b) & 1)) && letter=${letter^^}
      name+=$letter
    done
    echo "$name" >"name$n.$i"
    mkfifo "in$n.$i"
    "$BIN" --seed 1 <"in$n.$i" >"out$n.$i" 2>"err$n.$i" &
    pids+=($!)
    exec {fd}>"in$n.$i"
    creation "$name" >&$fd
    eval "fds$i=$fd"
  done
  for ((i = 0; i < n; i++)); do
    wait_until "program $i of $n: the menu did not come back after the creation" \
      file_holds_lines "out$n.$i" 'ENTER 1-6?' 2
  done
  kill -"$2" "${pids[@]}"
  for ((i = 0; i < n; i++)); do
    wait_ended "${pids[i]}" "program $i of $n, sent SIG$2"
    wait "${pids[i]}" 2>/dev/null
    status=$?
    [ $status = $((128 + $(kill -l "$2"))) ] || fail "program $i of $n ended with $status: $(cat "err$n.$i")"
    grep -qxF "chargen: stopped by signal $(kill -l "$2") ($3)." "err$n.$i" ||
      fail "program $i of $n: no line naming SIG$2: $(cat "err$n.$i")"
  done
  for ((i = 0; i < n; i++)); do eval "exec {fds$i}>&-"; done
  [ "$(ls -A "$state/chargen" | wc -l)" = "$n" ] ||
    fail "$n programs at once left the files: $(ls -A "$state/chargen"); they said: $(cat "err$n".*)"
  for ((i = 0; i < n; i++)); do
    name=$(cat "name$n.$i")
    file=$(sed -n "s|^chargen: the unsaved character is kept in $state/chargen/\([A-Z0-9]*\.HRO\);.*|\1|p" "err$n.$i")
    [ -n "$file" ] || fail "program $i of $n: standard error holds: $(cat "err$n.$i")"
    [ "$(head -n1 "$state/chargen/$file" | tr -d '\r')" = "\"$name\"" ] ||
      fail "program $i of $n kept $name, but $file holds $(head -n1 "$state/chargen/$file")"
  done
}
BRUNO_LETTERS=bruno
# SIGABRT, sent by another process, is no fault of the program's: it asks
# to stop as SIGTERM does.
export ASAN_OPTIONS=handle_abort=0 UBSAN_OPTIONS=handle_abort=0
at_once 2 ABRT Aborted 2>/dev/null  # not the shell's own note of the ended jobs
at_once 10 TERM Terminated

# Something at the name that is not a plain file the user may write: the
# next number, and what stood there stays as it was.
for what in folder pipe read-only; do
  state=$WORK/state-$what
  mkdir -p "$state/chargen"
  case $what in
    folder) mkdir "$state/chargen/BRUNO.HRO" ;;
    pipe) mkfifo "$state/chargen/BRUNO.HRO" ;;
    read-only)
      # An earlier recovery of the same character, made read-only.
      creation Bruno | XDG_STATE_HOME=$state bounded "$BIN" --seed 1 >/dev/null 2>&1
      printf '"Bruno"' | cmp -s - <(head -c7 "$state/chargen/BRUNO.HRO") ||
        fail "read-only: the earlier recovery was not made"
      chmod 444 "$state/chargen/BRUNO.HRO"
      ;;
  esac
  listing() { find "$state/chargen" -mindepth 1 ! -name BRUNO2.HRO -printf '%P %y %m %s %T@\n' | sort; }
  before=$(listing)
  creation Bruno | XDG_STATE_HOME=$state bounded "$BIN" --seed 1 >/dev/null 2>err-$what
  grep -qF "kept in $state/chargen/BRUNO2.HRO;" err-$what || fail "$what at the name: $(cat err-$what)"
  [ "$(listing)" = "$before" ] || fail "$what at the name: it changed: $(ls -l "$state/chargen")"
done
# A state folder whose name holds a line end and an escape sequence: the
# line shows them as visible stand-ins, and its read-back command, pasted
# into a shell as it stands, reads the character back.
odd=$WORK/$'odd\n\e[31mstate'
creation Bruno | XDG_STATE_HOME=$odd bounded "$BIN" --seed 1 >/dev/null 2>err-odd
[ "$(wc -l <err-odd)" = 2 ] || fail "a folder with a line end: standard error holds: $(cat -A err-odd)"
grep -q $'\e' err-odd && fail "the line holds an escape: $(cat -A err-odd)"
command=$(sed -n 's/.*; to read it back, run \(chargen -d .*\), choose 2 and enter BRUNO$/\1/p' err-odd)
[ -n "$command" ] || fail "no read-back command: $(cat -A err-odd)"
chargen() { bounded "$BIN" "$@"; }
out=$(printf '2\nBRUNO\n\n\n6\n' | eval "$command" 2>&1)
grep -qF 'BRUNO' <<<"$(grep -F 'NAME' <<<"$out")" ||
  fail "the pasted command $command did not read the character back: $(head -n 30 <<<"$out")"
echo "PASS"

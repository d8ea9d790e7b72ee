#!/bin/bash
# The PDF party with standard input, output or error closed at the start:
# the records reach the export program all the same, and nothing the
# programs open takes the closed one's place, so that the PDF is the one
# made with all three open, byte for byte, and nothing is said. The game
# played with its input closed ends as at the input's end (its input must
# not be a descriptor of its own, such as the pipe its signals wake it on).
# Usage: closed_descriptors_test.sh PATH/TO/chargen
. "$(dirname "$0")/lib.sh" "$1"
cd "$WORK" || fail "no work folder"
export SOURCE_DATE_EPOCH=0
party() { bounded "$BIN" --party 2 --seed 3 --format pdf -o "$1"; }

party all.pdf </dev/null >out 2>err || fail "all open: status $?: $(cat err)"
[ -s all.pdf ] || fail "all open: no PDF"
[ -s out ] || [ -s err ] && fail "all open: said $(cat out err)"

for closed in 0 1 2; do
  rm -f out err
  case $closed in
    0) party "closed$closed.pdf" <&- >out 2>err ;;
    1) party "closed$closed.pdf" </dev/null >&- 2>err ;;
    2) party "closed$closed.pdf" </dev/null >out 2>&- ;;
  esac
  status=$?
  said=$(cat out err 2>/dev/null)
  [ "$status" = 0 ] || fail "descriptor $closed closed: status $status: $said"
  [ -z "$said" ] || fail "descriptor $closed closed: said $said"
  cmp -s all.pdf "closed$closed.pdf" || fail "descriptor $closed closed: another PDF"
done
bounded "$BIN" --no-recovery <&- >out 2>err
status=$?
[ "$status" = 0 ] || fail "the game with its input closed: status $status: $(cat err)"
[ "$(cat err)" = "chargen: the input has ended; the program stops." ] ||
  fail "the game with its input closed: said $(cat err)"

echo "the PDF party runs with each standard descriptor closed"

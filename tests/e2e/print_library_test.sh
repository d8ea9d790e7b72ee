#!/bin/bash
# The print service's library cannot be used (it is no library at all, or
# it lacks a function): the report fails as a printer that is not there,
# and once the program has ended and the terminal is restored, the
# loader's reason stands below it. A library that takes far longer to load
# than the print's limit ends with the time-out message all the same.
set -u
BIN=$(realpath "$1")
. "$(dirname "$0")/tmux_lib.sh"
DIR=$(mktemp -d)
trap '[ -n "$TMUX_SOCKET" ] && tmux_ kill-server >/dev/null 2>&1; rm -rf "$DIR"' EXIT

# The loader looks in LD_LIBRARY_PATH first: each folder holds a library of
# the print service's name that cannot serve.
mkdir -p "$DIR/empty" "$DIR/partial" "$DIR/slow" "$DIR/run"
: >"$DIR/empty/libcups.so.2"
printf 'extern "C" int cupsCreateJob() { return 0; }\n' |
  c++ -x c++ -shared -fPIC -o "$DIR/partial/libcups.so.2" - || exit 1
printf '#include <unistd.h>\n__attribute__((constructor)) static void slow() { sleep(120); }\n' |
  c++ -x c++ -shared -fPIC -o "$DIR/slow/libcups.so.2" - || exit 1

for case in "empty|file too short" "partial|undefined symbol: cupsDoRequest"; do
  IFS='|' read -r folder reason <<<"$case"
  start_pane "cd \"$DIR/run\" && LD_LIBRARY_PATH=\"$DIR/$folder\" \"$BIN\"; echo \"EXITED \$?\""
  wait_for "ENTER 1-6?"
  keys 5 Enter
  wait_for "Device Unavailable Error in Printer Report Module."
  keys 6 Enter
  wait_for "EXITED 0"
  expect_restored
  expected="chargen: the print service's library could not be loaded: $DIR/$folder/libcups.so.2: $reason"
  # The message may wrap on the 80 columns of the pane.
  screen | tr -d '\n' | grep -qF -- "$expected" || fail "no \"$expected\" after the program"
done
# The limit is 15 s; the wait for the message only guards against a hang.
start_pane "cd \"$DIR/run\" && LD_LIBRARY_PATH=\"$DIR/slow\" \"$BIN\"; echo \"EXITED \$?\""
wait_for "ENTER 1-6?"
keys 5 Enter
wait_for "Device Timeout Error in Printer Report Module." 60
keys 6 Enter
wait_for "EXITED 0"
expect_restored
echo "PASS"

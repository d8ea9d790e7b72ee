# Shared by the end-to-end scripts, sourced first of all:
#   . "$(dirname "$0")/lib.sh" "$1"
# BIN is the program under test (the script's argument, made absolute),
# E2E this folder, WORK a fresh folder of the script's own that goes when
# the script ends, however it ends. on_exit COMMAND runs COMMAND at the end
# (the last one given first), before WORK is removed. fail TEXT ends the
# script as failed; a script may define fail_details to show more first.
set -u
BIN=$(realpath "${1:?usage: SCRIPT PATH/TO/chargen}")
E2E=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/chargen-e2e.XXXXXX")

EXIT_STEPS=()
on_exit() { EXIT_STEPS+=("$1"); }
run_exit_steps() {
  local i
  for ((i = ${#EXIT_STEPS[@]} - 1; i >= 0; i--)); do eval "${EXIT_STEPS[i]}"; done
  cd / || true  # WORK may be the current folder
  chmod -R u+rwx "$WORK" 2>/dev/null
  rm -rf "$WORK"
}
trap run_exit_steps EXIT
# A script stopped by ctest's time-out or a Ctrl-C still cleans up.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

fail_details() { :; }
fail() {
  echo "FAIL: $*"
  fail_details
  exit 1
}

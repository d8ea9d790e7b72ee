#!/bin/bash
# The program's colours as a real terminal receives them: ordinary text
# (7) plain, the trading post's notices (10) light green, the handler's
# disk message (15) bright white, "DONE!" (26) and the banner (27)
# blinking; and closing the pane ends the program.
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/tmux_lib.sh"

# The SGR parameters in force where the line holding $1 begins its text.
sgr_before() {
  tmux_ capture-pane -p -e -t main | grep -F -- "$1" | head -n1 |
    sed 's/\x1b\[\([0-9;]*\)m/\n<\1>\n/g' | awk -v text="$1" '
      /^<.*>$/ { gsub(/[<>]/, ""); if ($0 == "" || $0 == "0") codes = ""; else codes = codes ";" $0; next }
      index($0, substr(text, 1, 5)) { print codes ";"; exit }'
}
# Waits until the line with text $1 starts with SGR parameters that hold
# every one of the codes $2 ("5 96") and none of $3.
expect_colour() {
  local text=$1 want=$2 unwanted=${3:-} codes=""
  # Up to 5 s for the text to come; a notice then stands for its pause.
  for ((i = 0; i < 200; i++)); do
    codes=$(sgr_before "$text")
    local ok=1
    for c in $want; do [[ "$codes" == *";$c;"* ]] || ok=0; done
    for c in $unwanted; do [[ "$codes" == *";$c;"* ]] && ok=0; done
    [ $ok = 1 ] && return 0
    sleep 0.025
  done
  fail "\"$text\" is drawn with SGR \"$codes\", wanted \"$want\" without \"$unwanted\""
}

start_pane "cd \"$WORK\" && \"$BIN\"; echo \"EXITED \$?\""
wait_for "ENTER 1-6?"

# A fighter with typed scores: its gold is at least 5 pieces.
keys 1 Enter
wait_for "DO YOU WISH TO TRY AGAIN?"
keys T Enter
for answer in 17 0 12 13 14 15 16; do
  sleep 0.05
  keys "$answer" Enter
done
create_male_human_fighter TINT
keys Enter
wait_for "HIT RETURN TO CONTINUE"
keys Enter
wait_for "ENTER 1-6?"

keys 3 Enter
wait_for "Good day stranger!"
expect_colour "Y  E    O  L  D  E" "5 96"
expect_colour "Good day stranger!" "" "1 5 92 96 97"
wait_for "WHAT DEPARTMENT WILL YOU SEE"
keys Enter
wait_for "ITEM# (M)ORE (N)ONE (R)EFUND?"
keys 99 Enter
expect_colour "THAT ITEM IS IN ONE OF THE OTHER BOOTHS" "92" "5"
wait_for "ITEM# (M)ORE (N)ONE (R)EFUND?"
keys 12 Enter
expect_colour "SHIELD,small,wooden" "92" "5"
keys R Enter
wait_for "ITEM# YOU WOULD LIKE TO SELL ?"
keys 12 Enter
wait_for "DO YOU ACCEPT?"
keys Y Enter
expect_colour "DONE!" "5 92"
wait_for "ITEM# (M)ORE (N)ONE (R)EFUND?"
keys N Enter
wait_for "WHAT DEPARTMENT WILL YOU SEE"
keys 12 Enter

wait_for "ENTER 1-6?"
keys 2 Enter
wait_for "ENTER FILENAME OR (?) ?"
keys NOSUCH Enter
expect_colour "NONEXISTANT CHARACTER OR NO CHARACTERS ON DISK" "97" "5"
wait_for "ENTER 1-6?" 6

# Closing the pane hangs up the terminal: the program ends.
pid=$(program_pid)
tmux_ kill-pane -t main
for ((i = 0; i < 100; i++)); do
  kill -0 "$pid" 2>/dev/null || { echo "PASS"; exit 0; }
  sleep 0.05
done
echo "FAIL: the program still runs after its pane was closed"
exit 1

#!/bin/bash
# The program's colours as a real terminal receives them: ordinary text
# (7) plain, the trading post's notices (10) light green, the handler's
# disk message (15) bright white, "DONE!" (26) and the banner (27)
# blinking; and closing the pane ends the program.
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/tmux_lib.sh"

# The colours are read from the bytes the program wrote (every one kept,
# however briefly it showed), from MARK on: where the text first comes,
# the SGR parameters then in force, as ";5;96;40;", or nothing while the
# text has not come.
MARK=0
sgr_at() {
  perl -e '
    my ($text, $from, $path) = @ARGV;
    open(my $f, "<:raw", $path) or exit 1;
    local $/;
    my $log = <$f>;
    my $at = index($log, $text, $from);
    exit 1 if $at < 0;
    my $before = substr($log, 0, $at);
    my (%attributes, $fg, $bg);
    while ($before =~ /\e\[([0-9;]*)m/g) {
      my @codes = split /;/, $1;
      @codes = (0) unless @codes;
      while (@codes) {
        my $c = shift(@codes) || 0;
        if ($c == 0) { %attributes = (); $fg = $bg = undef }
        elsif ($c == 38 || $c == 48) {
          my $colour = join ";", $c, splice(@codes, 0, ($codes[0] // 0) == 5 ? 2 : 4);
          if ($c == 38) { $fg = $colour } else { $bg = $colour }
        }
        elsif ($c == 39) { $fg = undef }
        elsif ($c == 49) { $bg = undef }
        elsif (($c >= 30 && $c <= 37) || ($c >= 90 && $c <= 97)) { $fg = $c }
        elsif (($c >= 40 && $c <= 47) || ($c >= 100 && $c <= 107)) { $bg = $c }
        elsif ($c == 22) { delete @attributes{1, 2} }
        elsif ($c >= 23 && $c <= 29) { delete $attributes{$c - 20} }
        else { $attributes{$c} = 1 }
      }
    }
    print ";", join(";", sort({ $a <=> $b } keys %attributes), grep(defined, $fg, $bg)), ";\n";
  ' "$1" "$MARK" "$WORK/sent"
}
# Moves MARK past the last time the program wrote $1, once it has: what
# comes after was written after the screen showing $1.
mark() {
  wait_until "the program's output does not hold \"$1\"" file_holds "$WORK/sent" "$1"
  MARK=$(perl -e 'local $/; open(my $f, "<:raw", $ARGV[0]) or exit 1; my $log = <$f>;
    print rindex($log, $ARGV[1]) + length($ARGV[1])' "$WORK/sent" "$1")
}
# Fails unless the text $1, once written after MARK, starts with SGR
# parameters that hold every one of the codes $2 ("5 96") and none of $3.
expect_colour() {
  wait_until "the program did not write \"$1\"" sgr_at "$1" >/dev/null
  local codes c
  codes=$(sgr_at "$1")
  for c in $2; do [[ "$codes" == *";$c;"* ]] || fail "\"$1\" is drawn with SGR \"$codes\", wanted \"$2\""; done
  for c in ${3:-}; do
    [[ "$codes" == *";$c;"* ]] && fail "\"$1\" is drawn with SGR \"$codes\", wanted none of \"$3\""
  done
  true
}

start_recorded_pane "cd \"$WORK\" && \"$BIN\"; echo \"EXITED \$?\""
wait_for "ENTER 1-6?"

# A fighter with typed scores: its gold is at least 5 pieces.
keys 1 Enter
wait_for "DO YOU WISH TO TRY AGAIN?"
keys T Enter
type_scores 17 0 12 13 14 15 16
create_male_human_fighter TINT
keys Enter
wait_for "HIT RETURN TO CONTINUE"
keys Enter
wait_for "ENTER 1-6?"

mark "ENTER 1-6?"
keys 3 Enter
expect_colour "Y  E    O  L  D  E" "5 96"
expect_colour "Good day stranger!" "" "1 5 92 96 97"
wait_for "WHAT DEPARTMENT WILL YOU SEE"
keys Enter
wait_for "ITEM# (M)ORE (N)ONE (R)EFUND?"
mark "ITEM# (M)ORE (N)ONE (R)EFUND?"
keys 99 Enter
expect_colour "THAT ITEM IS IN ONE OF THE OTHER BOOTHS" "92" "5"
mark "THAT ITEM IS IN ONE OF THE OTHER BOOTHS"
wait_for "ITEM# (M)ORE (N)ONE (R)EFUND?"
keys 12 Enter
expect_colour "SHIELD,small,wooden" "92" "5"
keys R Enter
wait_for "ITEM# YOU WOULD LIKE TO SELL ?"
keys 12 Enter
wait_for "DO YOU ACCEPT?"
mark "DO YOU ACCEPT?"
keys Y Enter
expect_colour "DONE!" "5 92"
wait_for "ITEM# (M)ORE (N)ONE (R)EFUND?"
keys N Enter
wait_for "WHAT DEPARTMENT WILL YOU SEE"
keys 12 Enter

wait_for "ENTER 1-6?"
keys 2 Enter
wait_for "ENTER FILENAME OR (?) ?"
mark "ENTER FILENAME OR (?) ?"
keys NOSUCH Enter
expect_colour "NONEXISTANT CHARACTER OR NO CHARACTERS ON DISK" "97" "5"
wait_for "ENTER 1-6?"

# Closing the pane hangs up the terminal: the program ends.
pid=$(program_pid)
tmux_ kill-pane -t main
wait_ended "$pid" "the program after its pane was closed"
echo "PASS"

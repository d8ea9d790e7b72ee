#!/bin/bash
# Menu choice 5 against a real print server of its own: the bytes that
# reach the printer, and the message for every way the printer can fail.
# Usage: cups_print_test.sh PATH/TO/chargen
. "$(dirname "$0")/lib.sh" "$1"
CHARGEN=$BIN
RECORDER=${CHARGEN_RECORDER:?ctest passes the recorder}
source "$E2E/cups/private_cups.sh"
source "$E2E/cups/print_checks.sh"
source "$E2E/cups/recorder.sh"
cups_require
on_exit cups_stop

# Nothing of the user's own print settings may choose for the test.
unset LPDEST PRINTER CUPS_SERVER
export HOME=$WORK/home
mkdir -p "$HOME" "$WORK/run" "$WORK/jobs"


# A listing written with "|" at each line end, so that trailing blanks
# show; on paper each line ends with CR LF.
paper() { sed 's/|$/\r/'; }

paper >"$WORK/empty.expected" <<'EOF'
                           CHARACTER NAME:   |
|
ABILITIES:|
|
STRENGTH             0 |
INTELLIGENCE         0 |
WISDOM               0 |
DEXTERITY            0 |
CONSTITUTION         0 |
CHARISMA             0 |
|
RACE: |
|
CLASS: |
|
SEX: |
|
ALIGNMENT: |
|
ABILITY ADJUSTMENTS|
|
HIT PROBILITY                0 |
DAMAGE ADJUSTMENT            0 |
WEIGHT ALLOWANCE             0 #|
OPEN DOORS ON A          1-  0 |
BEND BARS/ LIFT GATES        0 %|
MAGICAL ATTACK ADJUSTMENT    0 |
|
HIT POINT ADJUSTMENT         0  /HIT DIE|
SYSTEM SHOCK SURVIVAL        0 %|
RESURUCTION SURVIVAL         0 %|
|
MAX NUMBER OF HENCHMEN       0 |
LOYALTY BASE                 0 %|
REACTION ADJUSTMENT          0 %|
EOF

paper >"$WORK/fighter.expected" <<'EOF'
                           CHARACTER NAME:   BRAGA|
|
ABILITIES:|
|
STRENGTH             18 / 76 |
INTELLIGENCE         10 |
WISDOM               7 |
DEXTERITY            14 |
CONSTITUTION         16 |
CHARISMA             12 |
|
RACE: HUMAN|
|
CLASS:  FIGHTER|
|
SEX: MALE|
|
ALIGNMENT: LAWFUL GOOD|
|
ABILITY ADJUSTMENTS|
|
HIT PROBILITY                2 |
DAMAGE ADJUSTMENT            4 |
WEIGHT ALLOWANCE             1500 #|
OPEN DOORS ON A          1-  4 |
BEND BARS/ LIFT GATES        30 %|
MAGICAL ATTACK ADJUSTMENT   -1 |
|
HIT POINT ADJUSTMENT         2  /HIT DIE|
SYSTEM SHOCK SURVIVAL        95 %|
RESURUCTION SURVIVAL         96 %|
|
MAX NUMBER OF HENCHMEN       5 |
LOYALTY BASE                 0 %|
REACTION ADJUSTMENT          0 %|
EOF

paper >"$WORK/monk.expected" <<'EOF'
                           CHARACTER NAME:   SHEN OF THE HILLS|
|
ABILITIES:|
|
STRENGTH             15 |
INTELLIGENCE         10 |
WISDOM               15 |
DEXTERITY            15 |
CONSTITUTION         11 |
CHARISMA             9 |
|
RACE: HUMAN|
|
CLASS: MONK|
|
SEX: FEMALE|
|
ALIGNMENT: LAWFUL NEUTRAL|
|
ABILITY ADJUSTMENTS|
|
HIT PROBILITY                0 |
DAMAGE ADJUSTMENT            0 |
WEIGHT ALLOWANCE             200 #|
OPEN DOORS ON A          1-  2 |
BEND BARS/ LIFT GATES        7 %|
MAGICAL ATTACK ADJUSTMENT    1 |
|
HIT POINT ADJUSTMENT         0  /HIT DIE|
SYSTEM SHOCK SURVIVAL        75 %|
RESURUCTION SURVIVAL         80 %|
|
MAX NUMBER OF HENCHMEN       4 |
LOYALTY BASE                 0 %|
REACTION ADJUSTMENT          0 %|
|
CLIMBING WALLS               0 %          OPENING LOCKS    0 %|
LOCATING/REMOVING TRAPS      0 %          MOVING SILENTLY  0 %|
HIDING IN SHADOWS            0 %          HEAR NOISE       0 %|
EOF

paper >"$WORK/thief.expected" <<'EOF'
                           CHARACTER NAME:   GRIMLI|
|
ABILITIES:|
|
STRENGTH             18 / 0 |
INTELLIGENCE         12 |
WISDOM               8 |
DEXTERITY            17 |
CONSTITUTION         17    ( 16 )|
CHARISMA             16    ( 18 )|
|
RACE: DWARF|
|
CLASS:  THIEF|
|
SEX: MALE|
|
ALIGNMENT: NEUTRAL EVIL|
|
ABILITY ADJUSTMENTS|
|
HIT PROBILITY                1 |
DAMAGE ADJUSTMENT            2 |
WEIGHT ALLOWANCE             750 #|
OPEN DOORS ON A          1-  3 |
BEND BARS/ LIFT GATES        16 %|
MAGICAL ATTACK ADJUSTMENT    0 |
|
HIT POINT ADJUSTMENT         2  /HIT DIE|
SYSTEM SHOCK SURVIVAL        97 %|
RESURUCTION SURVIVAL         98 %|
|
MAX NUMBER OF HENCHMEN       8 |
LOYALTY BASE                 20 %|
REACTION ADJUSTMENT          25 %|
|
CLIMBING WALLS              -10 %         OPENING LOCKS    20 %|
LOCATING/REMOVING TRAPS      15 %         MOVING SILENTLY  5 %|
HIDING IN SHADOWS            5 %          HEAR NOISE       0 %|
PICKING POCKETS              5 %          READ LANGUAGES  -5 %|
EOF

# Creation dialogues with typed scores: menu choice 1, "T" at the try-again
# prompt, the seven scores, sex, race first, race, class, alignment, name,
# and the two pauses of the sheet.
FIGHTER=(1 T 18 76 10 7 14 16 12 M R 7 3 1 BRAGA "" "")
MONK=(1 T 15 0 10 15 15 11 9 F R 7 10 4 "SHEN OF THE HILLS" "" "")
THIEF=(1 T 18 50 12 8 17 16 18 M R 1 8 8 GRIMLI "" "")

# The sheet as the screen showed it, without its pauses and the gold: what
# the paper must hold. Argument: which sheet of the transcript (1, 2, ...).
# The first page ends with two empty lines, the paper has one; the second
# ends with an empty line before the savings, the paper has none.
screen_sheet() {
  awk -v wanted="$1" '
    /CHARACTER NAME:/ && ++sheets == wanted { page = 1 }
    page == 1 && /^RETURN WHEN READY TO CONTINUE/ { page = 2; firstPageEnd = count; next }
    page == 2 && /^SAVINGS = / { exit }
    page { line[++count] = $0 }
    END {
      for (i = 1; i < firstPageEnd; i++) print line[i]
      for (i = firstPageEnd + 1; i < count; i++) print line[i]
    }
  ' "$WORK/out" | sed 's/$/\r/'
}

job_arrived() { [ -f "$WORK/jobs/job-$1" ] && echo yes || ls "$WORK/jobs"; }

# Jobs that the print server still holds: none may be left after a failure.
expect_no_jobs_left() {
  local left
  left=$(lpstat -o 2>/dev/null)
  [ -z "$left" ] || fail "$1: jobs left in the queue: $left"
}

cups_start "$WORK" "$("$RECORDER" port)" || exit 1

# --- A print server without any destination.
expect_failure "no default destination" "${UNAVAILABLE_MESSAGE[@]}"

# --- A raw queue on an AppSocket printer that records what it receives.
start_recorder lineprinter record "$WORK/jobs" || exit 1
cups_add_printer lineprinter "socket://$RECORDER_ADDRESS"
cups_admin "the printer lineprinter could not be made the default" lpadmin -d lineprinter

run_chargen 5 "${FIGHTER[@]}" 5 "${MONK[@]}" 5 "${THIEF[@]}" 5 6
# Each job reaches the printer once the server has passed it on.
for i in 1 2 3 4; do
  wait_until "job $i did not reach the printer" output_is yes job_arrived "$i" || break
done
sheet=0
for name in empty fighter monk thief; do
  job=$((sheet + 1))
  if ! cmp -s "$WORK/jobs/job-$job" "$WORK/$name.expected"; then
    fail "the $name report differs from the expected listing:"
    diff <(cat -A "$WORK/$name.expected") <(cat -A "$WORK/jobs/job-$job" 2>/dev/null) | head -20
  fi
  if [ $sheet -gt 0 ] && ! cmp -s "$WORK/jobs/job-$job" <(screen_sheet $sheet); then
    fail "the $name report differs from the sheet on the screen:"
    diff <(screen_sheet $sheet | cat -A) <(cat -A "$WORK/jobs/job-$job") | head -20
  fi
  sheet=$job
done
[ ! -e "$WORK/jobs/job-5" ] || fail "more jobs than reports"
if grep -l -e SAVINGS -e GOLD "$WORK"/jobs/job-*; then fail "the gold went on paper"; fi

# --- The destination stopped, then refusing jobs.
cups_admin "the printer could not be stopped" cupsdisable lineprinter
expect_failure "a stopped printer" "${FAULT_MESSAGE[@]}"
cups_admin "the printer could not be started again" cupsenable lineprinter
cups_admin "the queue could not be made to refuse jobs" cupsreject lineprinter
expect_failure "a queue that refuses jobs" "${IO_MESSAGE[@]}"
cups_admin "the queue could not be made to accept jobs again" cupsaccept lineprinter
expect_no_jobs_left "a refused job"

# --- A printer that takes the job and reports that it has no paper.
cups_add_printer nopaper outofpaper:/
cups_admin "the printer nopaper could not be made the default" lpadmin -d nopaper
expect_failure "a printer without paper" "${PAPER_MESSAGE[@]}"
expect_no_jobs_left "a printer without paper"
cups_admin "the printer lineprinter could not be made the default again" lpadmin -d lineprinter

# --- The printer does not answer: the job is not printed in time.
stop_recorder lineprinter
expect_failure "a printer that does not answer" "${TIMEOUT_MESSAGE[@]}"
expect_no_jobs_left "a printer that does not answer"
[ ! -e "$WORK/jobs/job-5" ] || fail "a job reached a printer that was gone"

# --- No print server at all (servers that hang or trickle: cups_slow_server_*):
# nothing listens on its port, or its socket is not there.
cups_stop
expect_failure "no print server" "${UNAVAILABLE_MESSAGE[@]}"
CUPS_SERVER=$WORK/no-such-socket expect_failure "no print server's socket" "${UNAVAILABLE_MESSAGE[@]}"

finish

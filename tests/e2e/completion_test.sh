#!/bin/bash
# The shell completions: bash's offers the formats after --format, the
# coin rates after --coins, the paper sizes after --paper, character files
# and folders after --sheet, and every option that --help lists; zsh's
# knows every option too.
# Usage: completion_test.sh PATH/TO/chargen
. "$(dirname "$0")/lib.sh" "$1"
COMPLETIONS=$(cd "$E2E/../../completions" && pwd)
cd "$WORK" || exit 1
mkdir party
touch HERO.HRO old.hro notes.txt


# shellcheck source=/dev/null
source "$COMPLETIONS/chargen.bash"
[ "$(complete -p chargen)" = "complete -F _chargen chargen" ] || failed "no completion for chargen"

# offers "WORD..." "EXPECTED": what completing the last word offers, sorted.
offers() {
  local expected=$2
  read -r -a COMP_WORDS <<<"$1"
  [[ $1 == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _chargen
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
  [ "$got" = "$expected " ] || failed "[$1] offers '$got', expected '$expected '"
}
while IFS='|' read -r words expected; do
  offers "$words" "$expected"
done <<'CASES'
chargen --format |foundry-ars foundry-ose json markdown pdf text
chargen --format f|foundry-ars foundry-ose
chargen --format j|json
chargen --sheet X --format = |foundry-ars foundry-ose json markdown pdf text
chargen --coins |10 20
chargen --format = m|markdown
chargen --paper |a4 letter
chargen --method |3d6 4d6-drop-lowest best-of-six best-of-three
chargen --party 3 --alignments l|lawful lawful-evil lawful-good lawful-neutral
chargen --sheet |HERO.HRO old.hro party
chargen --sheet H|HERO.HRO
chargen --sheet HERO.HRO o|old.hro
chargen --party |
chargen --k|--kit
chargen -d |party
chargen --seed |
chargen --s|--screen-reader --seed --sheet --sheets-beside
chargen --sc|--screen-reader
CASES

# Every option of --help, long and short, is offered after "-".
help_options=$("$BIN" --help | grep -oE '(^|[ ,])--?[a-zA-Z][-a-zA-Z]*' | tr -d ' ,' | sort -u)
[ -n "$help_options" ] || failed "no options in --help"
COMP_WORDS=(chargen -)
COMP_CWORD=1
_chargen
for option in $help_options; do
  printf '%s\n' "${COMPREPLY[@]}" | grep -qx -- "$option" || failed "bash does not offer $option"
  grep -q -- "$option" "$COMPLETIONS/_chargen" || failed "zsh does not know $option"
done
if command -v zsh >/dev/null; then
  zsh -n "$COMPLETIONS/_chargen" || failed "zsh cannot read _chargen"
fi

checks_done

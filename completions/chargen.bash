# bash completion for chargen: the options, the values they take, and
# character files (*.HRO) after --sheet and after the files that follow it.
_chargen() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
  # "--format=js" arrives as "--format" "=" "js" where = breaks words.
  if [[ $cur == = ]]; then
    cur=
  elif [[ $prev == = && $COMP_CWORD -ge 2 ]]; then
    prev=${COMP_WORDS[COMP_CWORD - 2]}
  fi
  local IFS=$'\n'
  COMPREPLY=()
  case $prev in
    --format) COMPREPLY=($(compgen -W $'text\nmarkdown\njson\npdf\nfoundry-ars\nfoundry-ose' -- "$cur")) ;;
    --coins) COMPREPLY=($(compgen -W $'10\n20' -- "$cur")) ;;
    --paper) COMPREPLY=($(compgen -W $'a4\nletter' -- "$cur")) ;;
    --method) COMPREPLY=($(compgen -W $'best-of-three\n3d6\n4d6-drop-lowest\nbest-of-six' -- "$cur")) ;;
    --alignments) COMPREPLY=($(compgen -W $'good\nevil\nlawful\nchaotic\nlawful-good\nneutral-good\nchaotic-good\nlawful-neutral\nneutral\nchaotic-neutral\nlawful-evil\nneutral-evil\nchaotic-evil' -- "$cur")) ;;
    --races) COMPREPLY=($(compgen -W $'dwarf\nelf\ngnome\nhalf-elf\nhalfling\nhalf-orc\nhuman' -- "$cur")) ;;
    --classes) COMPREPLY=($(compgen -W $'cleric\ndruid\nfighter\npalidin\nranger\nmagic-user\nillusionist\nthief\nassassin\nmonk' -- "$cur")) ;;
    --seed | --party) ;;
    -d | --directory)
      compopt -o filenames 2>/dev/null
      COMPREPLY=($(compgen -d -- "$cur"))
      ;;
    --sheet)
      compopt -o filenames 2>/dev/null
      COMPREPLY=($(compgen -d -- "$cur") $(compgen -f -X '!*.[Hh][Rr][Oo]' -- "$cur"))
      ;;
    -o | --output)
      compopt -o filenames 2>/dev/null
      COMPREPLY=($(compgen -f -- "$cur"))
      ;;
    *)
      if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W $'--directory\n--sheet\n--party\n--kit\n--sheets-beside\n--alignments\n--races\n--classes\n--distinct\n--method\n--format\n--coins\n--output\n--paper\n--seed\n--plain\n--screen-reader\n--no-recovery\n--help\n--version\n-d\n-o\n-h\n-V' -- "$cur"))
      else
        # More character files after --sheet's first.
        local word
        for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
          [[ $word == --sheet || $word == --sheet=* ]] || continue
          compopt -o filenames 2>/dev/null
          COMPREPLY=($(compgen -d -- "$cur") $(compgen -f -X '!*.[Hh][Rr][Oo]' -- "$cur"))
          break
        done
      fi
      ;;
  esac
}
complete -F _chargen chargen

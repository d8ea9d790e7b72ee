#!/bin/bash
# The stand-ins of control and format characters in three locales (UTF-8,
# C, and ISO-8859-1 built here with localedef), through line mode on a
# pipe, --plain and the full screen on a terminal, and --sheet in each text
# format: every byte written is one the locale's set shows as a character,
# never a control (the full screen's own sequences aside), and the names
# show as the set can show them (stand_ins.py). The PDF's information
# dictionary holds the stand-ins too, not the name's bytes.
. "$(dirname "$0")/lib.sh" "$1"
. "$E2E/hostile_files.sh"
cd "$WORK" || exit 1
make_hostile_files "$WORK"
{ printf '"Br\xc3\xbcnhild"'; tail -c +8 "$GOLDEN_FIGHTER"; } >"$WORK/ACCENT.HRO"

# The 8-bit locale, in a folder of the test's own (LOCPATH), never the system's.
mkdir "$WORK/locales"
localedef -i en_US -f ISO-8859-1 "$WORK/locales/en_US.ISO-8859-1" >"$WORK/localedef.out" 2>&1 ||
  fail "localedef could not build en_US.ISO-8859-1 (the locales package has its sources): $(cat "$WORK/localedef.out")"
[ "$(LOCPATH=$WORK/locales LC_ALL=en_US.ISO-8859-1 locale charmap 2>/dev/null)" = ISO-8859-1 ] ||
  fail "the built locale is not taken"

PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$E2E/stand_ins.py" "$BIN" "$WORK" "$HOSTILE_NAME" ||
  fail "the stand-ins are not as the locales show them"

# The PDF: its title, as a reader shows it, holds the stand-ins alone.
command -v pdfinfo >/dev/null || { echo "SKIP: no pdfinfo"; exit 77; }
bounded env -u PAPERSIZE PAPERCONF="$WORK/none" "$BIN" --sheet EVIL.HRO --format pdf -o evil.pdf \
  </dev/null 2>err || fail "the PDF was not made: $(cat err)"
info=$(pdfinfo -enc UTF-8 evil.pdf) || fail "pdfinfo cannot read the PDF"
[ "$(sed -n 's/^Title: *//p' <<<"$info")" = "$HOSTILE_NAME_SHOWN" ] || fail "the title is not the shown name: $info"
LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]\\|\xc2[\x80-\x9f]' <<<"$info" && fail "a control character in the PDF's information"
LC_ALL=C grep -q "$HOSTILE_FORMAT_BYTES" <<<"$info" && fail "a format character in the PDF's information"
echo "PASS"

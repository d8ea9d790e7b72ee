# Shared by the end-to-end tests of control characters: character files
# whose name, in the file and on the disk, would take a terminal over if
# its bytes were sent as they are: retitle it (OSC 2 ended by BEL), colour
# it red, clear it (the one-byte CSI of UTF-8's C1 range), or turn the
# rest of the line around (a right-to-left override or isolate).
# Usage: . hostile_files.sh; make_hostile_files DIR

GOLDEN_FIGHTER=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../files/golden/FIGHTER.HRO")
HOSTILE_NAME=$'\e]2;TITLE\a\e[41mEVIL\xe2\x80\xaeLIVE'
HOSTILE_FILE_NAME=$'\e]2;PWNED\a\xc2\x9b2J\xe2\x81\xa7.HRO'
# How the program shows them: one control picture (or U+FFFD for C1 and
# the format characters) each.
HOSTILE_NAME_SHOWN='␛]2;TITLE␇␛[41mEVIL�LIVE'
HOSTILE_FILE_NAME_SHOWN='␛]2;PWNED␇�2J�.HRO'
# The bytes of the format characters that reverse or hide text.
HOSTILE_FORMAT_BYTES=$'\xe2\x80[\x8b-\x8f\xa8-\xae]\\|\xe2\x81[\xa0-\xaf]\\|\xef\xbb\xbf'

# EVIL.HRO holds the fighter under the hostile name; the file with the
# hostile name holds the fighter as he is.
make_hostile_files() {
  { printf '"%s"' "$HOSTILE_NAME"; tail -c +8 "$GOLDEN_FIGHTER"; } >"$1/EVIL.HRO"
  cp "$GOLDEN_FIGHTER" "$1/$HOSTILE_FILE_NAME"
}

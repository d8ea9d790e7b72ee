#!/bin/bash
# The game heard through a screen reader that speaks the output (yasr),
# with --screen-reader and with --plain (speech_reader.py).
. "$(dirname "$0")/lib.sh" "$1"
command -v yasr >/dev/null || { echo "SKIP: no yasr"; exit 77; }
for mode in ${MODES:---screen-reader --plain}; do
  mkdir "$WORK/$mode"
  PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$E2E/speech_reader.py" "$BIN" "$WORK/$mode" "$mode" ||
    exit 1
done

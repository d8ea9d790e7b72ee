#!/bin/bash
# The full-screen game through a terminal emulator on a pty: at every
# prompt the cursor stands after what is typed; during the title and every
# timed message, where the output leaves it, and with --screen-reader on
# the message (screen_reader_cursor.py).
. "$(dirname "$0")/lib.sh" "$1"
PYTHON=/usr/bin/python3 # Debian's, with python3-pyte
"$PYTHON" -c 'import pyte' 2>/dev/null || { echo "SKIP: no python3-pyte"; exit 77; }
mkdir "$WORK/default" "$WORK/screen-reader"
PYTHONDONTWRITEBYTECODE=1 "$PYTHON" "$E2E/screen_reader_cursor.py" "$BIN" "$WORK/default" || exit 1
PYTHONDONTWRITEBYTECODE=1 "$PYTHON" "$E2E/screen_reader_cursor.py" "$BIN" "$WORK/screen-reader" \
  --screen-reader

#!/bin/bash
# --plain on a pty with an ordinary terminal type: lines only, each reply
# shown once, the text of the pipe transcript (plain_mode.py).
. "$(dirname "$0")/lib.sh" "$1"
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$E2E/plain_mode.py" "$BIN" "$WORK"

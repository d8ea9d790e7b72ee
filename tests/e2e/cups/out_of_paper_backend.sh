#!/bin/sh
# A printer that has run out of paper, as a print service backend: it
# takes the job, reports the empty tray and waits for paper that never
# comes, until the job is cancelled.
if [ $# -eq 0 ]; then
  echo 'direct outofpaper "Unknown" "Printer without paper"'
  exit 0
fi
echo "STATE: +media-empty-error" >&2
echo "INFO: waiting for paper" >&2
exec sleep 120

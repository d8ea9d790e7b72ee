# The set-up of the tests that read sheets with real readers, sourced after
# lib.sh with the tools the test needs beside the PDF readers: skips the
# test (77) when a reader is missing, and works in $WORK with the paper
# from the test alone. The tests that source it note a failed check with
# lib.sh's `failed` and go on, so that one run shows every check that failed.
SCHEMA=$(cd "$E2E/../../doc" && pwd)/chargen-sheet.schema.json
PYTHON=/usr/bin/python3 # Debian's, with python3-jsonschema
for tool in pdfinfo pdftotext "$@"; do
  command -v "$tool" >/dev/null || { echo "SKIP: no $tool"; exit 77; }
done
"$PYTHON" -c 'import jsonschema' 2>/dev/null || { echo "SKIP: no python3-jsonschema"; exit 77; }
cd "$WORK" || exit 1
unset PAPERSIZE
export PAPERCONF=$WORK/no-papersize

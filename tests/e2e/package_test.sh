#!/bin/bash
# The Debian package of this build: made by CPack from the install rules,
# unpacked with dpkg-deb into a scratch folder, and the program run from
# there; its control fields, owners, modes and files; lintian's verdict
# when lintian is installed.
# Usage: package_test.sh PATH/TO/chargen (in its build folder)
. "$(dirname "$0")/lib.sh" "$1"
BUILD=$(dirname "$BIN")
SOURCE=$(cd "$E2E/../.." && pwd)
GOLDEN=$SOURCE/tests/files/golden
if grep -q '^CHARGEN_SANITIZE:BOOL=ON' "$BUILD/CMakeCache.txt"; then
  echo "SKIP: no package of a sanitizer build"
  exit 77
fi
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIP: no $tool (scripts/ensure-deps.sh installs it)"; exit 77; }
done

FAILURES=0
fail() {
  echo "FAIL: $*"
  FAILURES=$((FAILURES + 1))
}

cpack --config "$BUILD/CPackConfig.cmake" -B "$WORK/out" >"$WORK/cpack.log" 2>&1 ||
  { cat "$WORK/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb=$(ls "$WORK"/out/chargen_*.deb 2>/dev/null)
[ -f "$deb" ] || { echo "FAIL: no package in $(ls "$WORK/out")"; exit 1; }

# --- The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "section $(field Section)"
[ "$(field Recommends)" = libcups2 ] || fail "recommends $(field Recommends)"
depends=$(field Depends)
grep -q 'libncursesw6' <<<"$depends" || fail "the terminal library is not a dependency: $depends"
grep -q 'libcups' <<<"$depends" && fail "the print library, loaded only to print, is a dependency: $depends"
grep -q 'fonts-dejavu-core' <<<"$depends" || fail "the PDF's font is not a dependency: $depends"
[ "$(dpkg-deb --ctrl-tarfile "$deb" | tar -tvf - | awk '$2 != "root/root"')" = "" ] ||
  fail "control files not owned by root"

# --- Owners and modes: root's, and nothing writable but by root.
listing=$(dpkg-deb -c "$deb")
awk '$2 != "root/root" || substr($1, 6, 1) == "w" || substr($1, 9, 1) == "w"' <<<"$listing" |
  grep . && fail "files not root's or writable by others"

# --- The files, unpacked as dpkg would put them.
ROOT=$WORK/root
dpkg-deb -x "$deb" "$ROOT"
DOC=$ROOT/usr/share/doc/chargen
expected=(usr/games/chargen usr/share/man/man6/chargen.6.gz
  usr/share/bash-completion/completions/chargen usr/share/zsh/vendor-completions/_chargen
  usr/share/doc/chargen/README.md usr/share/doc/chargen/copyright usr/share/doc/chargen/changelog.gz)
for optional in LICENSE doc/chargen-sheet.schema.json doc/chargen-foundry-ars.schema.json \
  doc/chargen-foundry-ose.schema.json; do
  [ -f "$SOURCE/$optional" ] && expected+=("usr/share/doc/chargen/$(basename "$optional")")
done
for file in "${expected[@]}"; do
  [ -f "$ROOT/$file" ] || fail "the package lacks /$file"
done
gzip -9n <"$SOURCE/doc/chargen.6" | cmp -s - "$ROOT/usr/share/man/man6/chargen.6.gz" ||
  fail "the manual page is not doc/chargen.6 gzipped with -9n"
grep -qx 'License: MIT' "$DOC/copyright" || fail "the copyright file names no MIT licence"
version=$(field Version)
zcat "$DOC/changelog.gz" | head -n1 | grep -qF "chargen ($version)" ||
  fail "the changelog's last entry is not version $version: $(zcat "$DOC/changelog.gz" | head -n1)"

# --- The unpacked program runs: its version and a sheet as the build's.
out=$("$ROOT/usr/games/chargen" --version 2>&1)
[ "$out" = "chargen ${CHARGEN_VERSION:?ctest passes the version}" ] || fail "--version from the package: $out"
"$ROOT/usr/games/chargen" --sheet "$GOLDEN/FIGHTER.HRO" >"$WORK/sheet" 2>"$WORK/err" ||
  fail "--sheet from the package failed: $(cat "$WORK/err")"
"$BIN" --sheet "$GOLDEN/FIGHTER.HRO" | cmp -s - "$WORK/sheet" ||
  fail "--sheet from the package differs from the build's"

# --- lintian: no error (its warnings are for the reader).
if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" >"$WORK/lintian" 2>&1 || fail "lintian: $(cat "$WORK/lintian")"
  grep '^[EW]:' "$WORK/lintian"
else
  echo "lintian not installed: its check is left out"
fi

[ "$FAILURES" = 0 ] && echo "PASS"
[ "$FAILURES" = 0 ]

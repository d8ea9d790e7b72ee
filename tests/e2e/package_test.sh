#!/bin/bash
# The Debian package of this build: made by CPack from the install rules,
# unpacked with dpkg-deb into a scratch folder, and the program run from
# there; its control fields, owners, modes and files; the libraries its
# programs load and hold against its Depends, Built-Using and copyright
# file; lintian's verdict when lintian is installed.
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

cpack --config "$BUILD/CPackConfig.cmake" -B "$WORK/out" >"$WORK/cpack.log" 2>&1 ||
  { cat "$WORK/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb=$(ls "$WORK"/out/chargen_*.deb 2>/dev/null)
[ -f "$deb" ] || { echo "FAIL: no package in $(ls "$WORK/out")"; exit 1; }

# --- The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = games ] || failed "section $(field Section)"
[ "$(field Recommends)" = libcups2 ] || failed "recommends $(field Recommends)"
depends=$(field Depends)
grep -q 'libtinfo6' <<<"$depends" || failed "the terminal description library is not a dependency: $depends"
grep -q 'libncurses' <<<"$depends" && failed "a curses screen library, which the game does not use, is a dependency: $depends"
grep -q 'libcups' <<<"$depends" && failed "the print library, loaded only to print, is a dependency: $depends"
grep -q 'fonts-dejavu-core' <<<"$depends" || failed "the PDF's font is not a dependency: $depends"
[ "$(dpkg-deb --ctrl-tarfile "$deb" | tar -tvf - | awk '$2 != "root/root"')" = "" ] ||
  failed "control files not owned by root"

# --- Owners and modes: root's, and nothing writable but by root.
listing=$(dpkg-deb -c "$deb")
awk '$2 != "root/root" || substr($1, 6, 1) == "w" || substr($1, 9, 1) == "w"' <<<"$listing" |
  grep . && failed "files not root's or writable by others"

# --- The files, unpacked as dpkg would put them.
ROOT=$WORK/root
dpkg-deb -x "$deb" "$ROOT"
DOC=$ROOT/usr/share/doc/chargen
expected=(usr/games/chargen usr/libexec/chargen/chargen-export usr/share/man/man6/chargen.6.gz
  usr/share/bash-completion/completions/chargen usr/share/zsh/vendor-completions/_chargen
  usr/share/doc/chargen/README.md usr/share/doc/chargen/copyright usr/share/doc/chargen/changelog.gz)
for optional in LICENSE doc/chargen-sheet.schema.json doc/chargen-foundry-ars.schema.json \
  doc/chargen-foundry-ose.schema.json; do
  [ -f "$SOURCE/$optional" ] && expected+=("usr/share/doc/chargen/$(basename "$optional")")
done
for file in "${expected[@]}"; do
  [ -f "$ROOT/$file" ] || failed "the package lacks /$file"
done
gzip -9n <"$SOURCE/doc/chargen.6" | cmp -s - "$ROOT/usr/share/man/man6/chargen.6.gz" ||
  failed "the manual page is not doc/chargen.6 gzipped with -9n"
grep -qx 'License: MIT' "$DOC/copyright" || failed "the copyright file names no MIT licence"
version=$(field Version)
zcat "$DOC/changelog.gz" | head -n1 | grep -qF "chargen ($version)" ||
  failed "the changelog's last entry is not version $version: $(zcat "$DOC/changelog.gz" | head -n1)"

# --- The unpacked program runs: its version and a sheet as the build's.
out=$("$ROOT/usr/games/chargen" --version 2>&1)
[ "$out" = "chargen ${CHARGEN_VERSION:?ctest passes the version}" ] || failed "--version from the package: $out"
"$ROOT/usr/games/chargen" --sheet "$GOLDEN/FIGHTER.HRO" >"$WORK/sheet" 2>"$WORK/err" ||
  failed "--sheet from the package failed: $(cat "$WORK/err")"
"$BIN" --sheet "$GOLDEN/FIGHTER.HRO" | cmp -s - "$WORK/sheet" ||
  failed "--sheet from the package differs from the build's"

# --- What the programs load: each library they name (readelf), found
# where ldd finds it, comes from a package that Depends names, and Depends
# names no other package but the PDF's font.
PROGRAMS=(usr/games/chargen usr/libexec/chargen/chargen-export)
package_of() { # the Debian package that holds the file $1
  { dpkg-query -S "$1" 2>/dev/null || dpkg-query -S "$(realpath "$1")" 2>/dev/null; } |
    sed -n '1s/^\([^:, ]*\).*/\1/p'
}
depends_names=$(sed 's/ *([^)]*)//g; s/ *|[^,]*//g' <<<"$depends" | tr -d ' ' | tr ',' '\n')
needed_packages=fonts-dejavu-core
for program in "${PROGRAMS[@]}"; do
  for library in $(readelf -d "$ROOT/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    path=$(ldd "$ROOT/$program" | awk -v l="$library" '$1 == l { print ($2 == "=>") ? $3 : $1 }')
    package=$(package_of "${path:-$library}")
    if [ -z "$package" ]; then
      failed "/$program: no package holds $library (${path:-not found by ldd})"
    elif ! grep -qx -- "$package" <<<"$depends_names"; then
      failed "/$program loads $library of $package, which Depends does not name: $depends"
    fi
    needed_packages+=" $package"
  done
done
for package in $depends_names; do
  grep -qw -- "$package" <<<"$needed_packages" || failed "Depends names $package, which no program loads"
done

# --- What the programs hold: the build's programs (the package's are
# stripped of their symbols) define the functions of a library linked in
# exactly when the copyright file has a paragraph for it, with its licence,
# and, for the export program's libraries, Built-Using names its source at
# the version installed. Each line: the paragraph's name, the functions that
# show the library, its archive, its licence.
built_using=$(field Built-Using)
while IFS='|' read -r name functions archive licence; do
  held=""
  for program in "$BUILD/chargen" "$BUILD/chargen-export"; do
    nm --defined-only "$program" 2>/dev/null | grep -qE " [TtWw] ($functions)" && held+=" $(basename "$program")"
  done
  paragraph=$(awk -v f="Files: embedded/$name/*" '$0 == f { on = 1; next } on && /^License:/ { print; exit }' "$DOC/copyright")
  source=""
  if [ "$name" != gcc-runtime ]; then
    owner=$(package_of "$(find /usr/lib /lib -name "$archive" 2>/dev/null | head -n1)")
    [ -n "$owner" ] && source=$(dpkg-query -W -f='${source:Package} (= ${source:Version})' "$owner")
  fi
  if [ -n "$held" ]; then
    [ "$paragraph" = "License: $licence" ] ||
      failed "$name is held by${held}, but the copyright file's paragraph for it is '${paragraph:-missing}'"
    if [ -n "$source" ] && ! grep -qF -- "$source" <<<"$built_using"; then
      failed "$name is held by${held}, but Built-Using does not name $source: '$built_using'"
    fi
  else
    [ -z "$paragraph" ] || failed "the copyright file names $name, which no program holds"
    if [ -n "$source" ] && grep -qw -- "${source%% *}" <<<"$built_using"; then
      failed "Built-Using names $name, which no program holds: '$built_using'"
    fi
  fi
done <<'TABLE'
gcc-runtime|__gxx_personality_v0$|libstdc++.a|GPL-3+ with GCC-exception-3.1
cairo|cairo_[a-z]|libcairo.a|LGPL-2.1 or MPL-1.1
pixman|pixman_[a-z]|libpixman-1.a|MIT
fontconfig|Fc[A-Z][a-z]|libfontconfig.a|HPND-sell-variant
libpaper|paperinit|libpaper.a|GPL-2
TABLE

# --- lintian: no error and no warning.
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" >"$WORK/lintian" 2>&1 || failed "lintian: $(cat "$WORK/lintian")"
else
  echo "lintian not installed: its check is left out"
fi

checks_done

#!/bin/sh
# Installs the Debian packages that building and testing need, or, when not
# run as root, prints the exact command that would install them.
set -e
PACKAGES="g++ cmake ninja-build make pkg-config libncurses-dev libgtest-dev libcups2-dev tmux cups procps"
# The export program (the JSON, Markdown and PDF sheets) and the readers that test it.
PACKAGES="$PACKAGES libcairo2-dev nlohmann-json3-dev fonts-dejavu-core poppler-utils python3-jsonschema"
# The character maps and locale sources that a test builds an 8-bit locale from.
PACKAGES="$PACKAGES locales"
# The terminal emulator that reads the full-screen game as a screen reader
# would, and a screen reader that speaks what the game writes.
PACKAGES="$PACKAGES python3-pyte yasr"
# The Debian package: dpkg-shlibdeps finds its dependencies (with file),
# lintian checks it.
PACKAGES="$PACKAGES dpkg-dev file lintian"
# Callers may ask for more, e.g. the fuzzing toolchain.
PACKAGES="$PACKAGES $*"
missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing missing packages:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q || true
  apt-get install -y -q $missing
else
  echo "Missing Debian packages. Install them with:"
  echo "  sudo apt-get install -y$missing"
  exit 1
fi

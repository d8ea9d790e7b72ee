#!/bin/sh
# Fails when a C++ file of the tree differs from what clang-format makes of
# it (the root .clang-format). To mend: clang-format -i FILE...
set -eu
cd "$(dirname "$0")/.."
sh scripts/ensure-deps.sh clang-format
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
echo "format: every C++ file as clang-format leaves it"

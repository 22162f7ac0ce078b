#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# The shared library exports exactly the symbols listed in the project's symbols list: its own
# classes and C functions, and nothing of the standard library.
# Usage: check-symbols.sh LIBRARY SYMBOLS-LIST
set -euo pipefail
actual=$(nm -D --defined-only "$1" | awk '{print $3}' | LC_ALL=C sort)
expected=$(grep -v '^#' "$2" | awk '{print $1}' | LC_ALL=C sort)
foreign=$(echo "$actual" | c++filt | grep -v -E '^(vantrel::|vantrel_[a-z_]+$)' || true)
if [ -n "$foreign" ]; then
    echo "exported beyond the library's namespace:"
    echo "$foreign"
    exit 1
fi
if [ "$actual" != "$expected" ]; then
    echo "the exported symbols differ from $2 (< built, > listed):"
    diff <(echo "$actual") <(echo "$expected") || true
    exit 1
fi
echo "$actual" | c++filt

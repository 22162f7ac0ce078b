#!/usr/bin/env bash
# The shared library exports its own classes and nothing else.
# Usage: check-symbols.sh LIBRARY
set -euo pipefail
symbols=$(nm -D --defined-only "$1" | awk '{print $3}' | c++filt)
echo "$symbols"
foreign=$(echo "$symbols" | grep -v -E '^(Button|GuiManager)::' || true)
if [ -n "$foreign" ]; then
    echo "exported beyond the library's classes:"
    echo "$foreign"
    exit 1
fi

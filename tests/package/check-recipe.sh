#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# The README's menu recipe is the menu program's own frame, word for word: the block after
# <!-- readme-recipe: menu --> against the lines of examples/menu/main.cpp between its
# "// recipe: begin" and "// recipe: end" marks, less their indentation.
# Usage: check-recipe.sh SOURCE-DIR
set -euo pipefail
source=$1
readme=$(awk '
    $0 == "<!-- readme-recipe: menu -->" { armed = 1; next }
    armed && /^```/ { if (inside) exit; inside = 1; next }
    inside { print }' "$source/README.md")
program=$(sed -n '/\/\/ recipe: begin$/,/\/\/ recipe: end$/p' "$source/examples/menu/main.cpp" |
    sed '1d;$d' | sed 's/^        //')
[ -n "$readme" ] || { echo "the README has no menu recipe"; exit 1; }
if [ "$readme" != "$program" ]; then
    echo "the README's menu recipe differs from examples/menu/main.cpp (< README, > program):"
    diff <(echo "$readme") <(echo "$program") || true
    exit 1
fi
echo "the README's menu recipe is the program's"

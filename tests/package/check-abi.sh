#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# The built shared library has the binary interface recorded for this major version: abidiff
# reports no change at all, except added functions and variables. Changes that abidiff calls
# harmless count too: a data member appended to a class changes the layout that hosts compiled in.
# Usage: check-abi.sh LIBRARY RECORDED-ABI          compare
#        check-abi.sh --record LIBRARY RECORDED-ABI record anew (only with a new major version)
set -euo pipefail
record=false
if [ "$1" = --record ]; then
    record=true
    shift
fi
lib=$1
recorded=$2
source=$(cd "$(dirname "$0")/../.." && pwd)
headers="$source/vantrel"

if $record; then
    # The record names source files relative to the tree, not where this tree happens to be.
    abidw --headers-dir "$headers" --no-corpus-path --no-comp-dir-path --no-show-locs "$lib" |
        sed "s|path='$source/|path='|" >"$recorded"
    echo "recorded the interface of $lib in $recorded"
    exit 0
fi
status=0
report=$(abidiff --harmless --no-added-syms "$recorded" "$lib") ||
    status=$?
echo "$report"
if [ "$status" -ne 0 ] || echo "$report" | grep -q -E '[1-9][0-9]* (Removed|Changed)'; then
    echo "abidiff: the interface differs from $recorded (exit status $status)"
    exit 1
fi
echo "the interface matches $recorded"

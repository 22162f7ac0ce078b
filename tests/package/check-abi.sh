#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# The built shared library has the binary interface recorded for this major version: abidiff
# reports no change to a type or function that the library defines, except added functions and
# variables. Changes that abidiff calls harmless count too: a data member put into a class's
# padding keeps its size but changes the layout that hosts compiled in. Types no public header
# defines (Allegro's, the C++ library's, the library's private ones) are left out
# (abi/ignored.suppr). A library linked to another Allegro than the record's cannot be judged: the
# check says so and exits with 77, which CTest counts as skipped.
# Usage: check-abi.sh LIBRARY RECORDED-ABI          compare
#        check-abi.sh --record LIBRARY RECORDED-ABI record anew (with a new major version, or to
#                                                  take in what a minor version added)
set -euo pipefail
record=false
if [ "$1" = --record ]; then
    record=true
    shift
fi
lib=$1
recorded=$2
source=$(cd "$(dirname "$0")/../.." && pwd)
headers="$source/include/vantrel"

if $record; then
    # The record names source files relative to the tree, not where this tree happens to be.
    abidw --headers-dir "$headers" --no-corpus-path --no-comp-dir-path --no-show-locs "$lib" |
        sed "s|path='$source/|path='|" >"$recorded"
    echo "recorded the interface of $lib in $recorded"
    exit 0
fi
recorded_allegro=$(grep -o "dependency name='liballeg[^']*'" "$recorded" | cut -d "'" -f 2)
allegro=$(readelf -d "$lib" | sed -n 's/.*NEEDED.*\[\(liballeg[^]]*\)\]/\1/p')
if [ "$allegro" != "$recorded_allegro" ]; then
    echo "skipped: $lib is linked to ${allegro:-no Allegro}, and the record was made against"
    echo "$recorded_allegro: the two Allegros' types cannot be told from the library's"
    exit 77
fi
status=0
# Leaf changes: each changed type once, where it changed, rather than every function it reaches.
report=$(abidiff --harmless --no-added-syms --leaf-changes-only \
    --suppressions "$(dirname "$recorded")/ignored.suppr" "$recorded" "$lib") || status=$?
echo "$report"
if [ "$status" -ne 0 ] ||
    echo "$report" | grep -q -E '[1-9][0-9]* (Removed|Changed|artifacts? changed|leaf types? changed)'
then
    echo "abidiff: the interface differs from $recorded (exit status $status)"
    exit 1
fi
echo "the interface matches $recorded"

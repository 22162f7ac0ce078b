#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Counts, with callgrind, the instructions of the library's calls and of the same algorithm
# written out literally, and checks their ratios: an idle poll of 4 096 buttons at most 0.01 of
# the literal one, a poll with one button held at most 0.6 of it from 16 buttons on, and draw at
# most 0.6 of the same Allegro calls written by hand at 32 bits, and at most 1.00 of them at 8
# and 16 bits; with the pointer shown on the target, at most 0.75 at 32 bits (0.56 against
# Debian 12's Allegro, 0.63 against Debian 13's, where the literal calls take fewer; falling back
# to draw_sprite costs 1.02). Instruction counts repeat exactly, unlike times.
# Usage: instructions.sh PROGRAM SCRATCH-DIR
set -euo pipefail
program=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"

# The instructions counted while the measured calls run; `shown` in a window.
count() {
    local out="$scratch/$1-$2-$3-$4.out" x=()
    if [ "$1" = shown ]; then
        x=(xvfb-run -a -s "-screen 0 1920x1080x24")
    fi
    "${x[@]}" valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out" \
        "$program" "$1" "$2" "$3" "$4" >/dev/null 2>&1
    awk '/^(summary|totals):/ { print $2; exit }' "$out"
}

failed=0
check() {
    local what=$1 n=$2 limit=$3 bits=${4:-32} library baseline ratio
    library=$(count "$what" vantrel "$n" "$bits")
    baseline=$(count "$what" baseline "$n" "$bits")
    ratio=$(awk -v a="$library" -v b="$baseline" 'BEGIN { printf "%.4f", a / b }')
    if awk -v r="$ratio" -v l="$limit" 'BEGIN { exit !(r <= l) }'; then
        verdict=met
    else
        verdict=MISSED
        failed=1
    fi
    printf '%-5s N = %-5s bits %-2s vantrel %12s  literal %12s  ratio %s (at most %s): %s\n' \
        "$what" "$n" "$bits" "$library" "$baseline" "$ratio" "$limit" "$verdict"
}

check idle 4096 0.01
for n in 16 256 4096; do
    check held "$n" 0.6
done
for n in 16 256 4096; do
    check draw "$n" 0.6
done
for bits in 8 16; do
    check draw 256 1.00 "$bits"
done
for n in 16 256 4096; do
    check shown "$n" 0.75
done
exit "$failed"

#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Takes a screenshot of the demo's real window from the X server and checks a handful of pixels:
# an image face whose mask pixels show what is beneath, an outline over an image, an outline face
# with its interior untouched, a label, and the host's highlight around the hovered button.
# Usage: screenshot.sh DEMO MODE SCRATCH-FOLDER
set -euo pipefail
mode=$2
# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh" "$1" "$3"

start_x
start_demo --depth 32 --mode "$mode"
ignore='^(click|clicked) '
# The pointer over the outline face's right part, away from the pixels checked.
move_at 4 100 30
expect "hover id=4"
still "$work/window.png"

picture="$work/window.png"
backdrop='#182030'
white='#FFFFFF'
yellow='#FFFF00'

check_at 1 0 0 "$backdrop" "the BMP face's transparent corner shows the backdrop"
check_at 1 60 40 '#285AAA' "the BMP face's body"
check_at 7 1 1 "$backdrop" "the round face's transparent corner shows the button beneath"
check_centre 7 '#FAD25A' "the round face's centre"
check_at 2 0 40 '#FFE678' "the outline over the PCX face, left edge"
check_at 2 120 40 '#FFE678' "the outline's right edge, one pixel beyond the 120-wide image"
check_at 4 0 0 "$white" "the outline face's corner"
check "${right[4]}" "${bottom[4]}" "$white" "the outline face's opposite corner, included"
check_at 4 5 5 "$backdrop" "the outline face's interior is untouched"
check_at 4 -2 20 "$yellow" "the highlight's left side, two pixels outside the hovered button"
check "$((right[4] + 2))" "$((top[4] + 20))" "$yellow" "the highlight's right side"
check_at 1 -2 20 "$backdrop" "no highlight around a button not hovered"
# "Outline" centred on x + 60, its top at y + 20: white glyph pixels in that box, none above it.
read -r lx ly <<<"$(at 4 32 20)"
glyphs=$(convert "$work/window.png" -crop "56x8+$lx+$ly" -depth 8 txt:- | grep -c "$white" || true)
[ "$glyphs" -gt 20 ] || die "no label where expected ($glyphs white pixels)"
above=$(convert "$work/window.png" -crop "56x8+$lx+$((ly - 9))" -depth 8 txt:- | grep -c "$white" || true)
[ "$above" -eq 0 ] || die "label pixels above the label's top ($above)"
echo "screenshot: $mode: as expected"

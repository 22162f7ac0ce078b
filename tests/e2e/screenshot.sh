#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Takes a screenshot of the demo's real window from the X server and checks a handful of pixels:
# an image face whose mask pixels show what is beneath, an outline over an image, an outline face
# with its interior untouched, and a label.
# Usage: screenshot.sh DEMO MODE SCRATCH-FOLDER
set -euo pipefail
demo=$1
mode=$2
work=$3
. "$(dirname "$0")/lib.sh"

start_x
start_demo --depth 32 --mode "$mode"
move 630 380  # the pointer out of the way
sleep 0.3
import -window "$window" "$work/window.png"

# The colour of one pixel as #RRGGBB.
pixel() {
    convert "$work/window.png" -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}'
}
check() {
    local got
    got=$(pixel "$1" "$2")
    [ "$got" = "$3" ] || die "pixel ($1, $2) is $got, expected $3: $4"
}
backdrop='#182030'
white='#FFFFFF'

check 40 60 "$backdrop" "the BMP face's transparent corner shows the backdrop"
check 100 100 '#285AAA' "the BMP face's body"
check 451 211 "$backdrop" "the round face's transparent corner shows the button beneath"
check 482 242 '#FAD25A' "the round face's centre"
check 200 100 '#FFE678' "the outline over the PCX face, left edge"
check 320 100 '#FFE678' "the outline's right edge, one pixel beyond the 120-wide image"
check 40 150 "$white" "the outline face's corner"
check 160 190 "$white" "the outline face's opposite corner, included"
check 45 155 "$backdrop" "the outline face's interior is untouched"
# "Outline" centred on x 100, its top at y 170: white glyph pixels in that box and none above it.
glyphs=$(convert "$work/window.png" -crop 56x8+72+170 -depth 8 txt:- | grep -c "$white" || true)
[ "$glyphs" -gt 20 ] || die "no label where expected ($glyphs white pixels)"
above=$(convert "$work/window.png" -crop 56x8+72+161 -depth 8 txt:- | grep -c "$white" || true)
[ "$above" -eq 0 ] || die "label pixels above the label's top ($above)"
echo "screenshot: $mode: as expected"

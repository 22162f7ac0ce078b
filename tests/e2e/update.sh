#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Runs the update-method example with one of Allegro's update methods in a real window and drives
# it with the real X pointer: presses and clicks reach the right buttons, the buttons and the
# pointer are in the picture over the host's own scene, and the pointer leaves no patch behind
# where it was.
# Usage: update.sh PROGRAM METHOD DEPTH SCRATCH-FOLDER
set -euo pipefail
method=$2
depth=$3
# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh" "$1" "$4"
window_name="vantrel update demo"
ignore='^$'

start_x
start_demo --update "$method" --depth "$depth"
used=$(sed -n 's/^update //p' "$work/trace")
[ -n "$used" ] || die "the program did not say which method it used"
if [ "$used" != "$method" ]; then
    echo "note: --update $method ran as $used (the driver lacks what $method needs)"
fi

move_centre 1
down 1; expect "click id=1 kind=1"
up 1; expect "click id=-1 kind=0"; expect "clicked id=1 kind=1"
move_centre 2
down 3; expect "click id=2 kind=2"
up 3; expect "click id=-1 kind=0"; expect "clicked id=2 kind=2"
move_at 3 -20 10
down 1; sleep 0.2; move_centre 3; expect "click id=3 kind=1"
up 1; expect "click id=-1 kind=0"; expect_quiet

# Differences between the 16x20 box the pointer sprite lies in at (x, y) and the host's scene.
# The scene's pixels depend on the column alone within rows 100 to 390, and within the moving
# square's band, rows 400 to 431: each pixel of the box is compared with the same column of row
# REF-ROW (default 390) in the same picture.
differs_from_scene() {
    local file=$1 x=$2 y=$3 ref=${4:-390}
    {
        convert "$file" -crop "16x1+$x+$ref" -depth 8 txt:- | sed -n 's/^\([0-9]*\),0:.*\(#[0-9A-F]\{6\}\).*/ref \1 \2/p'
        convert "$file" -crop "16x20+$x+$y" -depth 8 txt:- | sed -n 's/^\([0-9]*\),[0-9]*:.*\(#[0-9A-F]\{6\}\).*/box \1 \2/p'
    } | awk '$1 == "ref" { ref[$2] = $3 } $1 == "box" && ref[$2] != $3 { n++ } END { print n + 0 }'
}

# Moves the pointer to (x, y) and saves to FILE a whole frame drawn with the pointer there.
still_at() {
    local i
    move "$1" "$2"
    for i in $(seq 20); do
        still "$3"
        [ "$(paused_value mouse)" != "$1,$2" ] || return 0
    done
    die "no frame with the pointer at ($1, $2)"
}

still_at 100 250 "$work/resting.png"
under=$(differs_from_scene "$work/resting.png" 99 249)
[ "$under" -gt 0 ] || die "no pointer in the picture at (100, 250)"
still_at 300 300 "$work/moved.png"
patch=$(differs_from_scene "$work/moved.png" 99 249)
[ "$patch" -eq 0 ] || die "$patch pixels of a pointer patch left at (100, 250) after it moved"
[ "$(differs_from_scene "$work/moved.png" 299 299)" -gt 0 ] || die "no pointer at (300, 300)"

# The buttons over the scene: the outline face's corner and label, the image face.
picture="$work/moved.png"
if [ "$depth" = 32 ]; then
    check_at 1 0 0 '#FFFFFF' "the outline face's corner"
    check_at 2 50 10 '#C8A028' "the image face"
    check_at 2 1 1 "$(pixel_of "$work/moved.png" "${left[2]}" 100)" \
        "the image face's transparent corner shows the scene"
    check 8 200 '#1E3C5A' "the host's scene, first stripe"
    check 24 200 '#325A3C' "the host's scene, second stripe"
    # The moving square's rows, 400 to 431 of the scene, are in the window unless the frame
    # scrolled them out.
    scrolled=$(paused_value top)
    # The histogram is read whole first: grep -q leaving early would fail convert's pipe.
    colours=$(convert "$work/moved.png" -format %c histogram:info:-)
    if grep -q '#DC3C28' <<<"$colours"; then
        [ "$scrolled" -le 431 ] || die "the moving square shows, with the scene scrolled to row $scrolled"
    else
        [ "$scrolled" -gt 431 ] || die "no moving square in the host's scene (scrolled to row $scrolled)"
    fi
fi

# A pointer resting where the scene changes, in the moving square's band: whenever the square
# passes under it, the box shows the square around the sprite, not a patch of an older frame.
# What differs from the scene is the sprite alone, as many pixels as over the still stripes.
# Not for scrolling, which moves the band through the window.
if [ "$used" != scroll ]; then
    passes=0
    for shot in $(seq 40); do
        still_at 100 404 "$work/band.png"
        n=$(differs_from_scene "$work/band.png" 99 403 430)
        [ "$n" -eq "$under" ] || die "the pointer resting in the moving band shows $n pixels unlike the scene, not $under (shot $shot)"
        # The square is under the pointer's columns when row 430 differs there from the stripes.
        if [ "$(differs_from_scene "$work/band.png" 99 430 390)" -gt 0 ]; then
            passes=$((passes + 1))
            [ "$passes" -lt 3 ] || break
        fi
    done
    [ "$passes" -gt 0 ] || die "the square never passed under the resting pointer"
fi

xdotool key Escape
wait "$demo_pid" || die "the program exited with status $?"
echo "update: $method ($used), ${depth}-bit: as expected"

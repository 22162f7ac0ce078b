#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# A 160x120 frame shown four times as large in a 640x480 window: its picture against the literal
# calls at every depth, then real pointer presses at the window's pixels landing on the buttons
# laid out in the frame's.
# Usage: scaled.sh PROGRAM SCRATCH-FOLDER
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh" "$1" "$2"

start_x
"$demo" pixels || die "the scaled frame differs from the literal calls'"

window_name="vantrel scaled"
# Every line the program prints is checked.
ignore='^$'
# shellcheck disable=SC2119 # the program takes no options of its own
start_demo

scale=4
nothing="click id=-1 kind=0"

# Moves the pointer to the window pixel (DX, DY) within frame pixel (X, Y): `move_in X Y DX DY`;
# `settle X Y` to window pixel (X, Y). A move of a pixel or two can reach Allegro later than the
# press that follows at once, so each move is given time.
settle() {
    move "$1" "$2"
    sleep 0.3
}
move_in() {
    settle "$(($1 * scale + $3))" "$(($2 * scale + $4))"
}

# A left press and release at the pointer that lands on button N.
press_lands_on() {
    down 1
    expect "click id=$1 kind=1"
    up 1
    expect "$nothing"
    expect "clicked id=$1 kind=1"
}

# A left press and release at the pointer that lands on no button.
press_lands_nowhere() {
    down 1
    expect_quiet
    up 1
    expect_quiet
}

# The middle of each button.
for id in 1 2 3; do
    move_in "$(((left[$id] + right[$id]) / 2))" "$(((top[$id] + bottom[$id]) / 2))" 1 2
    press_lands_on "$id"
done

# Button 1's corners, at the outermost window pixels of its corner frame pixels, and just past.
move_in "${left[1]}" "${top[1]}" 0 0
press_lands_on 1
move_in "${right[1]}" "${bottom[1]}" 3 3
press_lands_on 1
move_in "$((right[1] + 1))" "${bottom[1]}" 0 3
press_lands_nowhere
move_in "${left[1]}" "$((top[1] - 1))" 0 3
press_lands_nowhere

# Button 2's middle taken as a window pixel, as an unmapped hit test would: the frame pixel there,
# above button 1, holds no button.
settle "$(((left[2] + right[2]) / 2))" "$(((top[2] + bottom[2]) / 2))"
press_lands_nowhere

# The program is ended with the X server when the script exits.
echo "scaled: presses as expected"

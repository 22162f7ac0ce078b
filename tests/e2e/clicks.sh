#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Drives the demo with the real X pointer and checks the clicks its ClickTracker reports on
# release: a press and release over a button clicks, a press dragged in from outside does not,
# one dragged out and released outside does not, one dragged out and back does, and the right
# and middle buttons click with their own kinds.
# Usage: clicks.sh DEMO DEPTH MODE SCRATCH-FOLDER
set -euo pipefail
depth=$2
mode=$3
# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh" "$1" "$4"
ignore='^(hover|click) '

start_x
start_demo --depth "$depth" --mode "$mode"



# A press and release over button 5: nothing while held, one click on release.
move_centre 5
down 1; expect_quiet
up 1; expect "clicked id=5 kind=1"

# Pressed outside, dragged onto button 5, released there: no click.
move_at 5 -20 20
down 1; sleep 0.2
move_centre 5; sleep 0.2
up 1; expect_quiet

# Pressed on button 5, dragged out, released outside: no click.
move_centre 5
down 1; sleep 0.2
move_at 5 -20 20; sleep 0.2
up 1; expect_quiet

# Pressed on button 5, dragged out and back, released over it: a click.
move_centre 5
down 1; sleep 0.2
move_at 5 -20 20; sleep 0.2
move_centre 5; sleep 0.2
up 1; expect "clicked id=5 kind=1"

# X's right button (3) clicks with kind 2, the middle one (2) with kind 3.
move_centre 1
down 3; sleep 0.2; up 3; expect "clicked id=1 kind=2"
move_centre 4
down 2; sleep 0.2; up 2; expect "clicked id=4 kind=3"

# Where two overlap, the one on top is clicked.
move_at 11 30 10
down 1; sleep 0.2; up 1; expect "clicked id=11 kind=1"

xdotool key Escape
wait "$demo_pid" || die "the demo exited with status $?"
echo "clicks: ${depth}-bit, $mode: as expected"

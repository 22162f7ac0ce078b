#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Moves the real X pointer over the demo's buttons without pressing and checks which button it
# reports under the pointer: the one on top where two overlap, the one beneath a pixel-perfect
# face's transparent corner, none over hidden or disabled buttons.
# Usage: hover.sh DEMO DEPTH MODE SCRATCH-FOLDER
set -euo pipefail
depth=$2
mode=$3
# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh" "$1" "$4"
ignore='^(click|clicked) '

start_x
start_demo --depth "$depth" --mode "$mode"

move_centre 1; expect "hover id=1"
move_at 10 20 10; expect "hover id=10"
move_at 11 30 10; expect "hover id=11"
move_at 11 90 20; expect_quiet
move_at 10 20 10; expect "hover id=10"
move_at 7 3 3; expect "hover id=6"
move_centre 7; expect "hover id=7"
move_at 4 -20 -10; expect "hover id=-1"
move_centre 8; expect_quiet
move_centre 9; expect_quiet
move_centre 3; expect "hover id=3"

xdotool key Escape
wait "$demo_pid" || die "the demo exited with status $?"
echo "hover: ${depth}-bit, $mode: as expected"

#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Drives the demo with the real X pointer and checks what it reports, press by press.
# Usage: presses.sh DEMO DEPTH MODE SCRATCH-FOLDER
set -euo pipefail
depth=$2
mode=$3
# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh" "$1" "$4"

start_x
start_demo --depth "$depth" --mode "$mode"

nothing="click id=-1 kind=0"

# Each mouse button's kind, held and then released over the BMP face (button 1).
move_centre 1
down 1; expect "click id=1 kind=1"
expect_quiet
move_at 1 70 35; expect_quiet
up 1; expect "$nothing"
down 3; expect "click id=1 kind=2"; up 3; expect "$nothing"
down 2; expect "click id=1 kind=3"; up 2; expect "$nothing"

# Where two overlap, the one added later (and drawn on top) wins.
move_at 11 30 10
down 1; expect "click id=11 kind=1"; up 1; expect "$nothing"
move_at 10 20 10
down 1; expect "click id=10 kind=1"; up 1; expect "$nothing"

# The round pixel-perfect face: its transparent corner lets the button beneath answer.
move_at 7 3 3
down 1; expect "click id=6 kind=1"; up 1; expect "$nothing"
move_centre 7
down 1; expect "click id=7 kind=1"; up 1; expect "$nothing"

# Hidden and disabled buttons are never reported; the next press that counts comes straight after.
move_centre 8
down 1; expect_quiet; up 1
move_centre 9
down 1; expect_quiet; up 1
move_centre 3
down 3; expect "click id=3 kind=2"; up 3; expect "$nothing"

# A press that starts outside counts once dragged in, stops when dragged out, and comes back.
move_at 4 -20 -10
down 1; expect_quiet
move_centre 4; expect "click id=4 kind=1"
move_at 4 60 45; expect "$nothing"
move_centre 4; expect "click id=4 kind=1"
up 1; expect "$nothing"


# Keys: H shows the hidden button, which then answers; D enables the disabled one.
move_centre 8
xdotool key h; expect "state mode=$mode hidden=0 disabled=1"
down 1; expect "click id=8 kind=1"; up 1; expect "$nothing"
move_centre 9
xdotool key d; expect "state mode=$mode hidden=0 disabled=0"
down 1; expect "click id=9 kind=1"; up 1; expect "$nothing"

# Escape quits cleanly.
xdotool key Escape
for i in $(seq 100); do
    kill -0 "$demo_pid" 2>/dev/null || break
    sleep 0.05
done
wait "$demo_pid" || die "the demo exited with status $?"
echo "presses: ${depth}-bit, $mode: as expected"

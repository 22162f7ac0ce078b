#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Drives the demo with the real X pointer and checks what it reports, press by press.
# Usage: presses.sh DEMO DEPTH MODE SCRATCH-FOLDER
set -euo pipefail
demo=$1
depth=$2
mode=$3
work=$4
. "$(dirname "$0")/lib.sh"

start_x
start_demo --depth "$depth" --mode "$mode"

nothing="click id=-1 kind=0"

# Each mouse button's kind, held and then released over the BMP face (button 1).
move 100 90
down 1; expect "click id=1 kind=1"
expect_quiet
move 110 95; expect_quiet
up 1; expect "$nothing"
down 3; expect "click id=1 kind=2"; up 3; expect "$nothing"
down 2; expect "click id=1 kind=3"; up 2; expect "$nothing"

# Where two overlap, the one added later (and drawn on top) wins.
move 280 185
down 1; expect "click id=11 kind=1"; up 1; expect "$nothing"
move 220 160
down 1; expect "click id=10 kind=1"; up 1; expect "$nothing"

# The round pixel-perfect face: its transparent corner lets the button beneath answer.
move 453 213
down 1; expect "click id=6 kind=1"; up 1; expect "$nothing"
move 482 242
down 1; expect "click id=7 kind=1"; up 1; expect "$nothing"

# Hidden and disabled buttons are never reported; the next press that counts comes straight after.
move 100 310
down 1; expect_quiet; up 1
move 260 310
down 1; expect_quiet; up 1
move 420 80
down 3; expect "click id=3 kind=2"; up 3; expect "$nothing"

# A press that starts outside counts once dragged in, stops when dragged out, and comes back.
move 20 140
down 1; expect_quiet
move 100 170; expect "click id=4 kind=1"
move 100 195; expect "$nothing"
move 100 170; expect "click id=4 kind=1"
up 1; expect "$nothing"

# Button 5 acts on release over it, not on a drag out.
move 100 230
down 1; expect "click id=5 kind=1"
move 20 230; expect "$nothing"
up 1
move 100 230
down 1; expect "click id=5 kind=1"
up 1; expect "released id=5"; expect "$nothing"

# Keys: H shows the hidden button, which then answers; D enables the disabled one.
move 100 310
xdotool key h; expect "state mode=$mode hidden=0 disabled=1"
down 1; expect "click id=8 kind=1"; up 1; expect "$nothing"
move 260 310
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

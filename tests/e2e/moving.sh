#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# draw_ex in a real window while the real pointer moves every few milliseconds: every frame it
# presents holds the pointer wholly at one place. The plain calls are run the same way, for
# comparison; their torn frames are counted, not failed; and draw() frame after frame onto a
# buffer the pointer stays shown on. Under ThreadSanitizer (tests/stages/tsan.sh) a report ends the program
# with status 66.
# Usage: moving.sh PROGRAM SCRATCH-FOLDER [FRAMES]
set -euo pipefail
program=$1
frames=${3:-600}
# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh" "$program" "$2"

start_x
# Round and round inside the window, one step every 4 ms. One xdotool (one connection to the X
# server) makes a whole round: a new connection for every step would keep the server's queue of
# waiting connections so full that Allegro's own XOpenDisplay in allegro_init() can be refused
# under load, and Allegro then starts without its X drivers.
round=()
for step in $(seq 0 5 300); do
    round+=(mousemove "$((10 + step))" "$((20 + step * 2 / 3))" sleep 0.004)
done
(
    while :; do
        xdotool "${round[@]}" 2>/dev/null || true
    done
) &
pids+=("$!")
for mode in library plain draw; do
    "$program" moving "$mode" "$frames" || die "$mode: status $?"
done

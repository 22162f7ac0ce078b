#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# draw_ex in a real window while the real pointer moves every few milliseconds: every frame it
# presents holds the pointer wholly at one place. The plain calls are run the same way, for
# comparison; their torn frames are counted, not failed. Under ThreadSanitizer (tests/tsan) a
# report ends the program with status 66.
# Usage: moving.sh PROGRAM SCRATCH-FOLDER [FRAMES]
set -euo pipefail
program=$1
frames=${3:-600}
# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh" "$program" "$2"

start_x
# Round and round inside the window, one step every 4 ms.
(
    while :; do
        for step in $(seq 0 5 300); do
            xdotool mousemove "$((10 + step))" "$((20 + step * 2 / 3))" 2>/dev/null || true
            sleep 0.004
        done
    done
) &
pids+=("$!")
for mode in library plain; do
    "$program" moving "$mode" "$frames" || die "$mode: status $?"
done

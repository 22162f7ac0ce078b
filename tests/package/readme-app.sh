#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Runs the README's Usage program as its text promises: without a display it says why and exits
# with status 1, without a signal; on a private X server (where Xvfb and xdotool are installed) it
# opens its window, and a click on Quit ends it with status 0.
# Usage: readme-app.sh APP
set -euo pipefail
app=$1

if [ "${2:-}" = --displayed ]; then
    "$app" >"$app.log" 2>&1 &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$(basename "$app")\$" |
        head -n 1) || true
    if [ -z "$window" ]; then
        kill "$pid" 2>/dev/null || true
        echo "$app opened no window"
        exit 1
    fi
    # Allegro 4 queues no mouse events: the press is held across several of the program's frames.
    sleep 1
    xdotool mousemove --window "$window" 320 240
    sleep 0.3
    xdotool mousedown 1
    sleep 0.3
    xdotool mouseup 1
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        echo "$app did not quit when Quit was clicked"
        exit 1
    fi
    wait "$pid"
    echo "$app: window opened, Quit clicked, exit status 0"
    exit 0
fi

# Without a display, Allegro either does not start or, with its Linux console drivers (4.2's
# default build), starts and then has no window to open.
status=0
env -u DISPLAY "$app" >"$app.log" 2>&1 || status=$?
if [ "$status" -ne 1 ] || ! grep -q "cannot \(start Allegro\|open a 640x480 window\)" "$app.log"; then
    cat "$app.log"
    echo "$app without a display: exit status $status, expected 1 and the message"
    exit 1
fi
echo "$app without a display: $(cat "$app.log") (exit status 1)"
if command -v xvfb-run >/dev/null && command -v xdotool >/dev/null; then
    xvfb-run -a -s "-screen 0 800x600x24" "$0" "$app" --displayed
else
    echo "no Xvfb and xdotool: $app not run with a display"
fi

#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# The demo's failures: a clear last line on standard error and a non-zero exit, never a crash.
# Its lines begin with the program's name.
# Usage: errors.sh DEMO SCRATCH-FOLDER
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh" "$1" "$2"
name=$(basename "$demo")

# Runs the demo, expecting exit status 1 and standard error made of the demo's own lines, the
# last of which matches. Which lines come before it depends on Allegro's build: one whose Linux
# console driver finds no keyboard lets the demo say so before the graphics error.
fails_with() {
    local pattern=$1 status=0
    shift
    "$@" >"$work/stdout" 2>"$work/stderr" </dev/null || status=$?
    [ "$status" -eq 1 ] || die "exit status $status, expected 1, from: $*"
    [ -s "$work/stderr" ] || die "nothing on standard error"
    if grep -v -q "^$name: " "$work/stderr"; then
        die "standard error has lines that are not the demo's own"
    fi
    tail -n 1 "$work/stderr" | grep -q -- "$pattern" ||
        die "standard error's last line does not say '$pattern'"
}

# Without a display, Allegro either does not start or, with its Linux console drivers, starts and
# then has no window to open.
nowindow="cannot \(start Allegro\|open a 640x480 window\)"
fails_with "$nowindow" env -u DISPLAY "$demo" --frames 1
fails_with "$nowindow" env DISPLAY=:65000 "$demo" --frames 1
start_x
fails_with "cannot load the image $work/nowhere/face.bmp" "$demo" --images "$work/nowhere" --frames 1
# The first face a BMP header cut short after 30 bytes: refused, and each demo says why, from
# getLastImageFileProblem() or vantrel_get_last_image_file_problem().
mkdir -p "$work/cut"
printf 'BM\0\0\0\0\0\0\0\0\0\0\0\0\50\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0' >"$work/cut/face.bmp"
fails_with "cannot load the image $work/cut/face.bmp" "$demo" --images "$work/cut" --frames 1
tail -n 1 "$work/stderr" | grep -q -- "face.bmp: the header is cut short" ||
    die "the demo does not say why the face was refused"
status=0
"$demo" --depth 12 >/dev/null 2>"$work/stderr" || status=$?
if [ "$status" -ne 2 ] || ! grep -q "bad value for --depth" "$work/stderr"; then
    die "--depth 12 accepted"
fi
echo "errors: as expected"

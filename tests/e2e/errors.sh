#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# The demo's failures: one clear line on standard error and a non-zero exit, never a crash.
# Usage: errors.sh DEMO SCRATCH-FOLDER
set -euo pipefail
# Read by lib.sh.
# shellcheck disable=SC2034
demo=$1
work=$2
# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh"

# Runs the demo, expecting exit status 1 and exactly one line on standard error that matches.
fails_with() {
    local pattern=$1 status=0
    shift
    "$@" >"$work/stdout" 2>"$work/stderr" </dev/null || status=$?
    [ "$status" -eq 1 ] || die "exit status $status, expected 1, from: $*"
    [ "$(wc -l <"$work/stderr")" -eq 1 ] || die "expected one line on standard error"
    grep -q -- "$pattern" "$work/stderr" || die "standard error does not say '$pattern'"
}

fails_with "cannot start Allegro" env -u DISPLAY "$demo" --frames 1
fails_with "cannot start Allegro" env DISPLAY=:65000 "$demo" --frames 1
start_x
fails_with "cannot load the image $work/nowhere/face.bmp" "$demo" --images "$work/nowhere" --frames 1
status=0
"$demo" --depth 12 >/dev/null 2>"$work/stderr" || status=$?
if [ "$status" -ne 2 ] || ! grep -q "bad value for --depth" "$work/stderr"; then
    die "--depth 12 accepted"
fi
echo "errors: as expected"

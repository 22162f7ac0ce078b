#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# draw_ex's picture in a real window, with the real pointer, against the plain form's.
# Usage: present.sh PROGRAM SCRATCH-FOLDER
set -euo pipefail
program=$1
# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh" "$program" "$2"

start_x
"$program"

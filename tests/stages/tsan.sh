#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# The library and the window test built with ThreadSanitizer, and draw_ex run in a real window
# while the pointer moves every few milliseconds, so that Allegro's mouse timer redraws it in the
# back buffer from its own thread. Passes when ThreadSanitizer reports nothing, for draw_ex and
# for the plain calls alike, and no draw_ex frame is torn.
# Usage: tests/stages/tsan.sh [FRAMES]   (default 600; the build goes to build-tsan)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=cmake/install-deps.sh
. "$root/cmake/install-deps.sh"
dir=$root/build-tsan
echo "== ThreadSanitizer, the pointer moving"
vantrel_build "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_SANITIZE=OFF \
    "-DCMAKE_CXX_FLAGS=-fsanitize=thread" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread" \
    "-DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread" -DVANTREL_BUILD_EXAMPLES=ON \
    -DVANTREL_E2E_TESTS=ON -DVANTREL_PACKAGE_TESTS=OFF -DVANTREL_BUILD_DOCS=OFF
# A report ends the program at once with status 66, which moving.sh turns into a failure.
TSAN_OPTIONS="exitcode=66 halt_on_error=1 second_deadlock_stack=1" \
    bash "$root/tests/e2e/moving.sh" "$dir/tests/vantrel_present_window" "$dir/moving" \
    "${1:-600}"

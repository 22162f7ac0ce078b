#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# find_package(vantrel QUIET) on a machine without Allegro's pkg-config module or allegro-config:
# not found, nothing printed about it, no variables about Allegro left behind. With Allegro:
# found, and still no variables.
# Usage: check-quiet.sh BUILD-DIR SCRATCH-DIR
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$scratch"
mkdir -p "$scratch"
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" --component development >/dev/null
cmake --install "$build" --prefix "$prefix" --component runtime >/dev/null

# Without Allegro's pkg-config module, and with every folder that holds an allegro-config out of
# CMake's searches (the compiler and make are then named, in case they lie in one of them).
ignored=$(for dir in $(tr ':' ' ' <<<"$PATH") /usr/bin /usr/local/bin /bin; do
    [ ! -x "$dir/allegro-config" ] || echo "$dir"
done | paste -s -d ';')
out=$(PKG_CONFIG_LIBDIR="$scratch/none" PKG_CONFIG_PATH="" cmake -S "$here/quiet" \
    -B "$scratch/without" -DCMAKE_PREFIX_PATH="$prefix" -DEXPECT_FOUND=0 \
    -DCMAKE_CXX_COMPILER="$(command -v c++)" -DCMAKE_MAKE_PROGRAM="$(command -v make)" \
    "-DCMAKE_IGNORE_PATH=$ignored" 2>&1) || {
    echo "$out"
    exit 1
}
# What is left once CMake's own lines about the compiler and the build files are taken out.
said=$(echo "$out" | grep -v -E '^-- (The CXX compiler|Detecting CXX|Check for working|Configuring done|Generating done|Build files have been written)' || true)
if [ -n "$said" ]; then
    echo "find_package(vantrel QUIET) printed:"
    echo "$said"
    exit 1
fi
cmake -S "$here/quiet" -B "$scratch/with" -DCMAKE_PREFIX_PATH="$prefix" -DEXPECT_FOUND=1 >/dev/null
echo "not found quietly without Allegro, found with it, no variables leaked"

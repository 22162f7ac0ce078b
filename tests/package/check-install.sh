#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Installs the built project into a scratch prefix, then builds and runs the consumer project
# against that prefix twice: once through CMake's find_package, once through pkg-config. The
# installed programs must not search the build tree for libraries, and the licence comes along.
# Usage: check-install.sh BUILD-DIR SCRATCH-DIR
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$2
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$scratch"
mkdir -p "$scratch"
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

test -f "$prefix/share/doc/vantrel/LICENSE"
test -f "$prefix/include/vantrel/Version.h"
for exe in "$prefix"/bin/*; do
    [ -e "$exe" ] || continue
    if readelf -d "$exe" | grep -E 'R(UN)?PATH' | grep -F "$build"; then
        echo "$exe searches the build tree for libraries"
        exit 1
    fi
done

cmake -S "$here/consumer" -B "$scratch/cmake" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$scratch/cmake" >/dev/null
"$scratch/cmake/consumer"

pcdir=$(dirname "$(find "$prefix" -name vantrel.pc | head -n 1)")
export PKG_CONFIG_PATH="$pcdir"
libdir=$(pkg-config --variable=libdir vantrel)
# shellcheck disable=SC2046
c++ -std=c++11 -Wall -Wextra -Wpedantic -Werror -o "$scratch/pkg-config-consumer" \
    "$here/consumer/main.cpp" $(pkg-config --cflags --libs vantrel) -Wl,-rpath,"$libdir"
"$scratch/pkg-config-consumer"

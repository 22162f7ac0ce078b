#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Installs the built project into a scratch prefix, then builds and runs the consumer projects, in
# C++ and in C, against that prefix twice: once through CMake's find_package, once through
# pkg-config, the C one linked by the C compiler. The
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

for consumer in consumer consumer-c; do
    cmake -S "$here/$consumer" -B "$scratch/$consumer" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
    cmake --build "$scratch/$consumer" >/dev/null
    "$scratch/$consumer/$consumer"
done

pcdir=$(dirname "$(find "$prefix" -name vantrel.pc | head -n 1)")
export PKG_CONFIG_PATH="$pcdir"
libdir=$(pkg-config --variable=libdir vantrel)
# shellcheck disable=SC2046
c++ -std=c++11 -Wall -Wextra -Wpedantic -Werror -o "$scratch/pkg-config-consumer" \
    "$here/consumer/main.cpp" $(pkg-config --cflags --libs vantrel) -Wl,-rpath,"$libdir"
"$scratch/pkg-config-consumer"
# shellcheck disable=SC2046
cc -std=c99 -Wall -Wextra -pedantic -Werror -o "$scratch/pkg-config-consumer-c" \
    "$here/consumer-c/main.c" $(pkg-config --cflags --libs vantrel) -Wl,-rpath,"$libdir"
"$scratch/pkg-config-consumer-c"

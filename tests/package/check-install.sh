#!/usr/bin/env bash
# Installs the built library into a scratch prefix, then builds and runs the consumer project
# against that prefix twice: once through CMake's find_package, once through pkg-config.
# Usage: check-install.sh BUILD-DIR SCRATCH-DIR
set -euo pipefail
build=$1
scratch=$2
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$scratch"
mkdir -p "$scratch"
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null

cmake -S "$here/consumer" -B "$scratch/cmake" -DCMAKE_PREFIX_PATH="$scratch/prefix" >/dev/null
cmake --build "$scratch/cmake" >/dev/null
"$scratch/cmake/consumer"

pcdir=$(dirname "$(find "$scratch/prefix" -name vantrel.pc | head -n 1)")
export PKG_CONFIG_PATH="$pcdir"
libdir=$(pkg-config --variable=libdir vantrel)
# shellcheck disable=SC2046
c++ -std=c++11 -Wall -Wextra -Wpedantic -Werror -o "$scratch/pkg-config-consumer" \
    "$here/consumer/main.cpp" $(pkg-config --cflags --libs vantrel) -Wl,-rpath,"$libdir"
"$scratch/pkg-config-consumer"

#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# BUILD_SHARED_LIBS=OFF builds and installs the static library with the same CMake package and a
# pkg-config file that links it statically; consumers in C++ and in C (linked by the C compiler,
# which adds no C++ runtime of its own) built with CMake and with pkg-config (with and without
# --static) run without libvantrel.so.
# Usage: check-static.sh SOURCE-DIR SCRATCH-DIR
set -euo pipefail
source=$(cd "$1" && pwd)
scratch=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$scratch"
mkdir -p "$scratch"
prefix="$scratch/prefix"
log="$scratch/build.log"
if ! { cmake -S "$source" -B "$scratch/build" -DBUILD_SHARED_LIBS=OFF -DVANTREL_BUILD_TESTS=OFF \
    -DVANTREL_BUILD_EXAMPLES=OFF -DVANTREL_BUILD_DOCS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" &&
    cmake --build "$scratch/build" -j "$(nproc)" && cmake --install "$scratch/build"; } \
    >"$log" 2>&1; then
    cat "$log"
    exit 1
fi
libdir=$(dirname "$(find "$prefix" -name libvantrel.a | head -n 1)")
if [ "$libdir" = . ] || ls "$libdir"/libvantrel.so* >/dev/null 2>&1; then
    echo "expected libvantrel.a and no shared library in $prefix"
    exit 1
fi

for consumer in consumer consumer-c; do
    cmake -S "$here/$consumer" -B "$scratch/$consumer" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
    cmake --build "$scratch/$consumer" >/dev/null
    "$scratch/$consumer/$consumer"
done

# Both with and without --static: the plain flags are enough against the shared Allegro, and
# --static adds Allegro's own private libraries.
export PKG_CONFIG_PATH="$libdir/pkgconfig"
for static in "" --static; do
    # shellcheck disable=SC2046,SC2086
    c++ -o "$scratch/pkg-config-consumer$static" "$here/consumer/main.cpp" \
        $(pkg-config $static --cflags --libs vantrel)
    "$scratch/pkg-config-consumer$static"
    # shellcheck disable=SC2046,SC2086
    cc -o "$scratch/pkg-config-consumer-c$static" "$here/consumer-c/main.c" \
        $(pkg-config $static --cflags --libs vantrel)
    "$scratch/pkg-config-consumer-c$static"
done
for exe in "$scratch/consumer/consumer" "$scratch/consumer-c/consumer-c" \
    "$scratch"/pkg-config-consumer*; do
    # Read whole first: grep -q leaving early would fail ldd with SIGPIPE, and with it the
    # pipeline, which would then pass for not linked.
    linked=$(ldd "$exe")
    if grep -q libvantrel <<<"$linked"; then
        echo "$exe links libvantrel dynamically"
        exit 1
    fi
done

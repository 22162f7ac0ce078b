#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Builds Allegro 4.4.3.1 from the upstream tarball of Debian's source package with
# AddressSanitizer and UndefinedBehaviorSanitizer (once: it is kept in build-fuzz/), builds the
# libFuzzer targets with clang against it, and runs each for SECONDS (default 60) from the
# committed corpus in tests/fuzzers/corpus; fails on any finding, inside vantrel or inside
# Allegro's loaders. Prints each target's executions per second and the coverage it reached.
# Usage: bash tests/stages/fuzz.sh [SECONDS]
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=cmake/install-deps.sh
. "$root/cmake/install-deps.sh"
# shellcheck source=cmake/allegro-source.sh
. "$root/cmake/allegro-source.sh"
install_deps "${VANTREL_BUILD_DEPS[@]}" clang libclang-rt-dev libgtest-dev dpkg-dev

build="$root/build-fuzz"
allegro="$build/allegro-asan"
# Allegro shifts 1 << 31 (select_palette) and a << 24 (makeacol32), which GCC defines and every
# Allegro build relies on: the shift check would stop at them. Its file layer calls ugetxc and
# the other text routines through pointers of another function type (file.c), which clang's
# function check (on with -fsanitize=undefined from clang 17) stops at on the first file read.
flags="-g -O1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize=shift"
flags="$flags -fno-sanitize=function -fno-sanitize-recover=all"
# The instrumented Allegro is kept while it was built with these flags.
if [ "$(cat "$allegro/.flags" 2>/dev/null || true)" != "$flags" ]; then
    echo "== Allegro 4.4 with AddressSanitizer and UndefinedBehaviorSanitizer"
    allegro_source "$build/source"
    src="$build/allegro-src"
    rm -rf "$src" "$allegro"
    mkdir -p "$src"
    tar -C "$src" --strip-components=1 -xzf "$ALLEGRO_TARBALL"
    log="$build/allegro-asan.log"
    if ! { cmake -S "$src" -B "$src/build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS_RELWITHDEBINFO= \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DCMAKE_INSTALL_PREFIX="$allegro" -DWANT_EXAMPLES=off -DWANT_TOOLS=off -DWANT_TESTS=off \
        -DWANT_DOCS=off -DWANT_ALLEGROGL=off -DWANT_LOADPNG=off -DWANT_LOGG=off \
        -DWANT_JPGALLEG=off -DWANT_X11=off -DWANT_ALSA=off -DWANT_JACK=off -DWANT_OSS=off &&
        cmake --build "$src/build" -j "$(nproc)" && cmake --install "$src/build"; } >"$log" 2>&1
    then
        tail -n 40 "$log"
        exit 1
    fi
    echo "$flags" >"$allegro/.flags"
fi

PKG_CONFIG_PATH="$allegro/lib/pkgconfig" vantrel_build "$build" -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug -DVANTREL_FUZZ=ON -DVANTREL_BUILD_TESTS=OFF \
    -DVANTREL_BUILD_EXAMPLES=OFF -DVANTREL_BUILD_DOCS=OFF -DVANTREL_INSTALL=OFF \
    -DVANTREL_WERROR=ON
# ldd's output is read whole first: grep -q leaving early would fail ldd with SIGPIPE, and the
# pipeline with it.
linked=$(ldd "$build/tests/fuzzers/vantrel-fuzz-image")
if ! grep -q "$allegro/lib/liballeg" <<<"$linked"; then
    echo "the fuzzers are not linked to the instrumented Allegro"
    exit 1
fi

work="$build/run"
rm -rf "$work"
mkdir -p "$work"
# Freed bitmaps leave the sanitizer's quarantine soon: images may be large.
export ASAN_OPTIONS=quarantine_size_mb=32:malloc_context_size=10
export UBSAN_OPTIONS=print_stacktrace=1
for target in image changing manager; do
    echo "== fuzzing $target for $seconds s"
    # New inputs go to a copy; the committed corpus stays as it is. A valid file may describe a
    # bitmap of up to 2 GiB, which takes a while to decode and draw: the timeout allows for it.
    corpus="$work/corpus-$target"
    cp -r "$root/tests/fuzzers/corpus/$target" "$corpus"
    log="$work/$target.log"
    if ! (cd "$work" && "$build/tests/fuzzers/vantrel-fuzz-$target" -max_total_time="$seconds" \
        -print_final_stats=1 -timeout=60 -rss_limit_mb=12288 -malloc_limit_mb=4096 \
        "$corpus") >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "the $target fuzzer found a problem (input saved in $work)"
        exit 1
    fi
    grep -E '^#[0-9]+.*DONE' "$log" | tail -n 1
    grep -E 'stat::(number_of_executed_units|average_exec_per_sec)' "$log"
done

#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# How Allegro's flags reach vantrel's build and vantrel.pc.
# - An Allegro that reports version 4.2, found either way: through a pkg-config module `allegro`,
#   and through allegro-config alone (no module). Both stand in front of the Allegro at hand and
#   give its flags. The C demo, three C files that include allegro.h, must then be compiled with
#   -fgnu89-inline and link; vantrel.pc, read by C and C++ hosts alike, must not carry that flag.
# - Allegro's module read with PKG_CONFIG_ALLOW_SYSTEM_CFLAGS set (as CMake 3.31's FindPkgConfig
#   does), so that its include folder comes back as /usr/include: the installed vantrel.pc must
#   not hand a compiler's own include folders back as -isystem, which breaks <cstdlib> in C++.
# Usage: check-allegro-flags.sh SOURCE-DIR SCRATCH-DIR
set -euo pipefail
source=$(cd "$1" && pwd)
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/pc" "$scratch/bin" "$scratch/none"

cflags=$(pkg-config --cflags allegro)
libs=$(pkg-config --libs allegro)
sed 's/^Version:.*/Version: 4.2.3/' "$(pkg-config --variable=pcfiledir allegro)/allegro.pc" \
    >"$scratch/pc/allegro.pc"
cat >"$scratch/bin/allegro-config" <<CONFIG
#!/bin/sh
case "\$1" in
--version) echo 4.2.3 ;;
--cflags) echo "$cflags" ;;
--libs) echo "$libs" ;;
*) exit 1 ;;
esac
CONFIG
chmod +x "$scratch/bin/allegro-config"

for via in pkg-config allegro-config; do
    dir="$scratch/$via"
    env=(PKG_CONFIG_PATH="$scratch/pc")
    [ "$via" = pkg-config ] || env=(PKG_CONFIG_LIBDIR="$scratch/none" PKG_CONFIG_PATH=""
        PATH="$scratch/bin:$PATH")
    if ! env "${env[@]}" cmake -S "$source" -B "$dir" -DVANTREL_BUILD_TESTS=OFF \
        -DVANTREL_BUILD_DOCS=OFF -DVANTREL_BUILD_EXAMPLES=ON >"$dir.log" 2>&1 ||
        ! cmake --build "$dir" -j "$(nproc)" --target vantrel-demo-c >>"$dir.log" 2>&1; then
        cat "$dir.log"
        exit 1
    fi
    if ! grep -q -- '-fgnu89-inline' "$dir/examples/demo-c/CMakeFiles/vantrel-demo-c.dir/flags.make"
    then
        echo "through $via: the C demo was compiled without -fgnu89-inline against a 4.2"
        exit 1
    fi
    if grep -q -- 'gnu89' "$dir/vantrel.pc"; then
        echo "through $via: vantrel.pc carries a C-only flag: $(grep Cflags "$dir/vantrel.pc")"
        exit 1
    fi
    echo "an Allegro 4.2 through $via: C files get -fgnu89-inline, and the C demo links"
done

dir="$scratch/system-cflags"
prefix="$scratch/system-cflags-prefix"
if ! PKG_CONFIG_ALLOW_SYSTEM_CFLAGS=1 cmake -S "$source" -B "$dir" -DVANTREL_BUILD_TESTS=OFF \
    -DVANTREL_BUILD_DOCS=OFF -DVANTREL_BUILD_EXAMPLES=OFF >"$dir.log" 2>&1 ||
    ! cmake --build "$dir" -j "$(nproc)" >>"$dir.log" 2>&1 ||
    ! cmake --install "$dir" --prefix "$prefix" --component development >>"$dir.log" 2>&1; then
    cat "$dir.log"
    exit 1
fi
flags=$(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags vantrel)
# shellcheck disable=SC2086
if ! c++ -std=c++11 -Wall -Wextra -Wpedantic -Werror -c -o "$scratch/consumer.o" \
    "$source/tests/package/consumer/main.cpp" $flags; then
    echo "a C++ host does not compile with vantrel.pc's flags: $flags"
    exit 1
fi
echo "with the compiler's own include folders reported, vantrel.pc leaves them out: $flags"

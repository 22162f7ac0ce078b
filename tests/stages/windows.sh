#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Windows as a tested platform, on a Debian machine: cross-builds Allegro 4.4 from the upstream
# tarball of Debian's source package, then vantrel.dll, the unit suite and the demo with
# MinGW-w64, checks the DLL's export table, runs the unit suite and a host in C built by the MinGW C
# compiler under Wine, compares the demo's picture under Wine with the Linux demo's picture of the
# same scene, and the picture of the demo written in C with the C++ demo's, both under Wine.
# Everything it makes stays in build-windows/; it installs Debian packages, and nothing else
# outside that folder.
# Usage: bash tests/stages/windows.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=cmake/install-deps.sh
. "$root/cmake/install-deps.sh"
install_deps "${VANTREL_BUILD_DEPS[@]}" g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
    binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev wine64 googletest xvfb xauth xfonts-base \
    imagemagick dpkg-dev

build="$root/build-windows"
prefix="$build/prefix"
toolchain="$root/cmake/toolchains/mingw-w64.cmake"

# shellcheck source=cmake/allegro-source.sh
. "$root/cmake/allegro-source.sh"

# Ends what Wine leaves running.
wineserver=
cleanup() {
    if [ -n "$wineserver" ] && [ -d "${WINEPREFIX:-}" ]; then
        "$wineserver" -k 2>/dev/null || true
    fi
}
trap cleanup EXIT

echo "== Allegro 4.4's source"
allegro_source "$build/source"
tarball=$ALLEGRO_TARBALL

echo "== Allegro 4.4 for Windows"
if [ ! -f "$prefix/bin/alleg44.dll" ]; then
    rm -rf "$build/allegro"
    mkdir -p "$build/allegro"
    tar -C "$build/allegro" --strip-components=1 -xzf "$tarball"
    log="$build/allegro.log"
    if ! { cmake -S "$build/allegro" -B "$build/allegro/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DWANT_EXAMPLES=off \
        -DWANT_TOOLS=off -DWANT_TESTS=off -DWANT_DOCS=off -DWANT_ALLEGROGL=off -DWANT_LOADPNG=off \
        -DWANT_LOGG=off -DWANT_JPGALLEG=off &&
        cmake --build "$build/allegro/build" -j "$(nproc)" &&
        cmake --install "$build/allegro/build"; } >"$log" 2>&1; then
        tail -n 40 "$log"
        exit 1
    fi
    # Allegro installs no pkg-config file on Windows; this one describes what it installed.
    mkdir -p "$prefix/lib/pkgconfig"
    cat >"$prefix/lib/pkgconfig/allegro.pc" <<EOF
prefix=$prefix
Name: allegro
Description: Allegro 4 for Windows
Version: 4.4.3
Libs: -L\${prefix}/lib -lalleg44
Cflags: -I\${prefix}/include
EOF
fi

echo "== GoogleTest for Windows"
if [ ! -f "$prefix/lib/libgtest.a" ]; then
    log="$build/gtest.log"
    if ! { cmake -S /usr/src/googletest -B "$build/gtest" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF &&
        cmake --build "$build/gtest" -j "$(nproc)" && cmake --install "$build/gtest"; } \
        >"$log" 2>&1; then
        tail -n 40 "$log"
        exit 1
    fi
fi

echo "== Wine"
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
wineserver=/usr/lib/wine/wineserver64
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
winpthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
export WINEPATH="Z:$prefix/bin;Z:$runtime;Z:$winpthread;Z:$build/vantrel/vantrel"
if [ ! -d "$WINEPREFIX" ]; then
    "$wine" wineboot -i >/dev/null 2>&1
fi

echo "== vantrel for Windows"
vantrel_build "$build/vantrel" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_WERROR=ON \
    -DVANTREL_BUILD_TESTS=ON -DVANTREL_PACKAGE_TESTS=OFF -DVANTREL_BUILD_DOCS=OFF \
    -DVANTREL_INSTALL=OFF
dll="$build/vantrel/vantrel/libvantrel.dll"
test -f "$build/vantrel/vantrel/libvantrel.dll.a"

echo "== the DLL's exports"
exports=$(x86_64-w64-mingw32-objdump -p "$dll" |
    awk '/^\[Ordinal\/Name Pointer\] Table/ { on = 1; next } on && NF == 0 { on = 0 }
         on { print $NF }' | LC_ALL=C sort)
foreign=$(echo "$exports" | x86_64-w64-mingw32-c++filt | grep -v -E '^(vantrel::|vantrel_[a-z_]+$)' ||
    true)
if [ -n "$foreign" ]; then
    echo "exported beyond the library's namespace:"
    echo "$foreign"
    exit 1
fi
listed=$(grep -v '^#' "$root/cmake/debian/libvantrel1.symbols" | awk '{print $1}' | LC_ALL=C sort)
if [ "$exports" != "$listed" ]; then
    echo "the DLL's exports differ from the shared library's (< DLL, > Linux):"
    diff <(echo "$exports") <(echo "$listed") || true
    exit 1
fi
echo "$(echo "$exports" | wc -l) exports, the same as the Linux library's"

echo "== the unit suite under Wine"
scratch="$build/run"
rm -rf "$scratch"
mkdir -p "$scratch"
(cd "$scratch" && "$wine" "$build/vantrel/tests/vantrel_tests.exe") >"$scratch/unit.log" 2>&1 || {
    cat "$scratch/unit.log"
    echo "the unit suite failed under Wine"
    exit 1
}
tail -n 3 "$scratch/unit.log"
for mode in global explicit manager; do
    (cd "$scratch" && "$wine" "$build/vantrel/tests/vantrel_after_exit.exe" "$mode" "exit-$mode.bmp") ||
        { echo "after_exit $mode failed under Wine"; exit 1; }
done
echo "after_exit: global, explicit, manager: fine"

echo "== a host in C, built by the MinGW C compiler, under Wine"
x86_64-w64-mingw32-gcc-posix -std=c99 -Wall -Wextra -pedantic -Werror -I"$root/include" \
    -I"$build/vantrel/include" -isystem "$prefix/include" -o "$scratch/consumer-c.exe" \
    "$root/tests/package/consumer-c/main.c" -L"$build/vantrel/vantrel" -lvantrel \
    -L"$prefix/lib" -lalleg44
(cd "$scratch" && "$wine" "$scratch/consumer-c.exe") || { echo "the C host failed under Wine"; exit 1; }

echo "== the demo under Wine, against the Linux demo"
vantrel_build "$build/linux" -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_DOCS=OFF -DVANTREL_INSTALL=OFF
images="$build/linux/examples/demo/images"
xvfb-run -a -s "-screen 0 800x600x24" "$build/linux/examples/demo/vantrel-demo" --images "$images" \
    --screenshot "$scratch/linux.bmp" --frames 60 >/dev/null
# Runs the demo EXE, WHAT, under Wine for as many frames, its picture saved as $scratch/NAME.bmp;
# ends the stage when it cannot. Usage: wine_demo NAME EXE WHAT
wine_demo() {
    local status=0
    xvfb-run -a -s "-screen 0 800x600x24" "$wine" "$2" --images "Z:$images" \
        --screenshot "Z:$scratch/$1.bmp" --frames 60 >"$scratch/$1.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ] || [ ! -f "$scratch/$1.bmp" ]; then
        cat "$scratch/$1.log"
        echo "$3 could not run its window under Wine here (status $status)"
        exit 1
    fi
}
wine_demo windows "$build/vantrel/examples/demo/vantrel-demo.exe" "the demo"
differing=$(compare -metric AE "$scratch/linux.bmp" "$scratch/windows.bmp" "$scratch/difference.png" \
    2>&1 >/dev/null || true)
echo "pixels that differ between the Linux and the Windows picture: $differing"
if [ "$differing" != 0 ]; then
    box=$(convert "$scratch/linux.bmp" "$scratch/windows.bmp" -compose difference -composite \
        -threshold 0 -trim -format '%wx%h+%X+%Y' info: 2>/dev/null || true)
    echo "they lie within $box (the difference picture is $scratch/difference.png)"
fi

echo "== the demo written in C under Wine, against the C++ demo under Wine"
wine_demo windows-c "$build/vantrel/examples/demo-c/vantrel-demo-c.exe" "the demo written in C"
differing=$(compare -metric AE "$scratch/windows.bmp" "$scratch/windows-c.bmp" null: 2>&1 || true)
if [ "$differing" != 0 ]; then
    echo "the two demos' pictures under Wine differ in $differing pixels"
    exit 1
fi
echo "the two demos' pictures under Wine are the same"
echo "windows: the unit suite and a C host pass under Wine; the demos' pictures compared"

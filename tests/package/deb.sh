#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Builds the Debian packages with CPack, checks them with lintian (no errors allowed; warnings are
# printed), installs them with dpkg, builds and runs the consumers, in C++ and in C, against the
# system-installed package through CMake and through pkg-config with no search paths set, and
# removes the packages again. Needs root.
# Usage: deb.sh SOURCE-DIR SCRATCH-DIR
set -euo pipefail
source=$(cd "$1" && pwd)
scratch=$2
here=$(cd "$(dirname "$0")" && pwd)
packages=(libvantrel1 libvantrel-dev vantrel-demo)

if [ "$(id -u)" -ne 0 ]; then
    echo "deb.sh installs packages with dpkg and needs root"
    exit 1
fi
for p in "${packages[@]}"; do
    if dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        echo "$p is installed already; not touching the system's packages"
        exit 1
    fi
done

rm -rf "$scratch"
mkdir -p "$scratch"
log="$scratch/build.log"
build="$scratch/build"
if ! { cmake -S "$source" -B "$build" -DCMAKE_INSTALL_PREFIX=/usr -DVANTREL_DEB_LAYOUT=ON \
    -DCMAKE_BUILD_TYPE=Release -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_DOCS=OFF \
    -DVANTREL_REQUIRE_ALL=ON &&
    cmake --build "$build" -j "$(nproc)" &&
    (cd "$build" && cpack -G DEB); } >"$log" 2>&1; then
    cat "$log"
    exit 1
fi
debs=()
for p in "${packages[@]}"; do
    debs+=("$(ls "$build"/"${p}"_*.deb)")
done

echo "== lintian"
lintian --fail-on error --info "${debs[@]}"

for deb in "${debs[@]}"; do
    echo "== $(basename "$deb")"
    dpkg-deb --info "$deb" | sed -n '/Package:/,$p'
    dpkg-deb --contents "$deb" | awk '{print $1, $6}'
done

remove() {
    dpkg --purge "${packages[@]}" >/dev/null 2>&1 || true
}
trap remove EXIT
dpkg -i "${debs[@]}"

echo "== the consumer against the installed packages"
for consumer in consumer consumer-c; do
    cmake -S "$here/$consumer" -B "$scratch/$consumer" >/dev/null
    cmake --build "$scratch/$consumer" >/dev/null
    "$scratch/$consumer/$consumer"
done
# shellcheck disable=SC2046
c++ -o "$scratch/pkg-config-consumer" "$here/consumer/main.cpp" $(pkg-config --cflags --libs vantrel)
"$scratch/pkg-config-consumer"
# shellcheck disable=SC2046
cc -o "$scratch/pkg-config-consumer-c" "$here/consumer-c/main.c" $(pkg-config --cflags --libs vantrel)
"$scratch/pkg-config-consumer-c"
vantrel-demo --version
man -w vantrel-demo >/dev/null 2>&1 || test -f /usr/share/man/man1/vantrel-demo.1.gz

remove
trap - EXIT
for p in "${packages[@]}"; do
    if dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        echo "$p is still installed"
        exit 1
    fi
done
echo "packages built, checked, installed, used and removed"

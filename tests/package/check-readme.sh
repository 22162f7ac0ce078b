#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Runs the README's install instructions word for word in a copy of the source tree: the blocks
# marked <!-- readme-test: NAME --> are taken from the README as they stand. The copy is
# configured as a machine with only the library's own dependencies would configure it: every
# optional package is hidden from CMake.
# Usage: check-readme.sh SOURCE-DIR SCRATCH-DIR [BLOCK...]
# The blocks default to the private prefix: user use run uninstall. As root, `root use run
# uninstall` installs into /usr/local and removes it again.
set -euo pipefail
source=$(cd "$1" && pwd)
scratch=$2
shift 2
blocks=("$@")
[ ${#blocks[@]} -gt 0 ] || blocks=(user use run uninstall)

if [[ " ${blocks[*]} " == *" root "* ]] && ls /usr/local/lib/libvantrel.so* >/dev/null 2>&1; then
    echo "vantrel is installed in /usr/local already; not touching it"
    exit 1
fi
rm -rf "$scratch"
mkdir -p "$scratch/tree" "$scratch/home"
tar -C "$source" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$scratch/tree" -xf -
cp "$source/tests/package/consumer/main.cpp" "$scratch/tree/app.cpp"

# The README's block NAME, as shell lines.
block() {
    awk -v mark="<!-- readme-test: $1 -->" '
        $0 == mark { armed = 1; next }
        armed && /^```/ { if (inside) exit; inside = 1; next }
        inside { print }' "$source/README.md"
}

script="$scratch/readme.sh"
{
    echo "set -euo pipefail"
    # Configuring runs as on a machine without the optional packages.
    cat <<'EOF'
cmake() {
    if [ "$1" = -S ]; then
        command cmake "$@" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
            -DCMAKE_DISABLE_FIND_PACKAGE_LoadPNG=ON -DCMAKE_DISABLE_FIND_PACKAGE_Doxygen=ON \
            -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
    else
        command cmake "$@"
    fi
}
EOF
    for name in "${blocks[@]}"; do
        lines=$(block "$name")
        if [ -z "$lines" ]; then
            echo "the README has no block marked readme-test: $name" >&2
            exit 1
        fi
        echo "$lines"
    done
} >"$script"
cat "$script"
(cd "$scratch/tree" && HOME="$scratch/home" bash "$script")

if [[ " ${blocks[*]} " == *" uninstall "* ]]; then
    [ "$(id -u)" -ne 0 ] || ldconfig
    left=$(while read -r f; do [ ! -e "$f" ] || echo "$f"; done <"$scratch/tree/build/install_manifest.txt")
    if [ -n "$left" ]; then
        echo "left after uninstalling:"
        echo "$left"
        exit 1
    fi
fi

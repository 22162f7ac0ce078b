#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# The ABI check still fails when the library's own interface changes: each case below builds the
# library from a copy of the tree with one deliberate change, and check-abi.sh must refuse it.
# Usage: check-abi-catches.sh SOURCE-DIR SCRATCH-DIR
set -euo pipefail
source=$(cd "$1" && pwd)
scratch=$2
here=$(cd "$(dirname "$0")" && pwd)
recorded="$source/abi/libvantrel.so.1.abi"
rm -rf "$scratch"
mkdir -p "$scratch"

# NAME|FILE|SED-EXPRESSION...: the change each case makes, in the copy's FILE.
cases=(
    "a data member in a class's padding|include/vantrel/Button.h|s/^    bool visible;$/&\n    bool shown;/"
    "a data member that grows a class|include/vantrel/Button.h|s/^    std::shared_ptr<BITMAP> loadedImage_;$/&\n    int extra_;/"
    "a member function's return type|include/vantrel/Button.h|s/^    int getId() const;$/    long getId() const;/"
    "the same, in its definition|vantrel/buttons/Button.cpp|s/^int Button::getId() const {$/long Button::getId() const {/"
    "a C function's parameter|include/vantrel/vantrel.h|s/^\(VANTREL_API int vantrel_set_button_text(.*\)int color);$/\1long color);/"
    "the same, in its definition|vantrel/c/Button.cpp|s/^\(int vantrel_set_button_text(.*\)int color) {$/\1long color) {/"
)

# Copies the library's part of the tree to DIR.
copy_tree() {
    mkdir -p "$1"
    cp -r "$source/CMakeLists.txt" "$source/cmake" "$source/include" "$source/vantrel" "$source/LICENSE" \
        "$1"
}

# Applies the change of case I (and of the case after it, when that one is named "the same").
change() {
    local dir=$1 entry name file expression
    for entry in "${@:2}"; do
        IFS='|' read -r name file expression <<<"$entry"
        grep -q . <(sed -n "${expression}p" "$dir/$file") || {
            echo "the change for \"$name\" matches nothing in $file"
            return 1
        }
        sed -i "$expression" "$dir/$file"
    done
}

failed=0
for ((i = 0; i < ${#cases[@]}; i++)); do
    IFS='|' read -r name _ <<<"${cases[$i]}"
    [[ "$name" != "the same"* ]] || continue
    changes=("${cases[$i]}")
    if ((i + 1 < ${#cases[@]})) && [[ "${cases[$((i + 1))]}" == "the same"* ]]; then
        changes+=("${cases[$((i + 1))]}")
    fi
    dir="$scratch/case-$i"
    copy_tree "$dir"
    change "$dir" "${changes[@]}"
    if ! { cmake -S "$dir" -B "$dir/build" -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_EXAMPLES=OFF \
        -DVANTREL_BUILD_DOCS=OFF -DVANTREL_INSTALL=OFF &&
        cmake --build "$dir/build" -j "$(nproc)" --target vantrel; } >"$dir.log" 2>&1; then
        cat "$dir.log"
        exit 1
    fi
    status=0
    "$here/check-abi.sh" "$dir/build/vantrel/libvantrel.so" "$recorded" >"$dir.abi.log" 2>&1 ||
        status=$?
    case $status in
    0)
        echo "not caught: $name"
        failed=1
        ;;
    77)
        cat "$dir.abi.log"
        exit 77
        ;;
    *) echo "caught: $name" ;;
    esac
done
exit "$failed"

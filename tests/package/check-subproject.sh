#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# vantrel as part of another project's build, through add_subdirectory and through FetchContent:
# the parent's empty build type stays empty, no tests or examples come along, the parent's program
# links and runs, and the parent's install holds vantrel's files only when it asks for them.
# Usage: check-subproject.sh SOURCE-DIR SCRATCH-DIR
set -euo pipefail
source=$(cd "$1" && pwd)
scratch=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$scratch"
mkdir -p "$scratch"

for how in add_subdirectory FetchContent; do
    for install in default ON; do
        dir="$scratch/$how-$install"
        args=(-DVANTREL_SOURCE="$source" -DVANTREL_HOW="$how")
        [ "$install" = default ] || args+=(-DVANTREL_INSTALL="$install")
        cmake -S "$here/parent" -B "$dir/build" "${args[@]}" >"$dir.log" 2>&1 || {
            cat "$dir.log"
            exit 1
        }
        cmake --build "$dir/build" -j "$(nproc)" >>"$dir.log" 2>&1 || {
            cat "$dir.log"
            exit 1
        }
        "$dir/build/parent"
        cmake --install "$dir/build" --prefix "$dir/prefix" >/dev/null
        installed=$(cd "$dir/prefix" && find . -type f | sort)
        if [ "$install" = default ] && [ "$installed" != "./bin/parent" ]; then
            echo "$how: the parent's install holds more than its program:"
            echo "$installed"
            exit 1
        fi
        if [ "$install" = ON ] && ! echo "$installed" | grep -q 'include/vantrel/Button.h'; then
            echo "$how: VANTREL_INSTALL=ON installed no headers"
            exit 1
        fi
        echo "$how, VANTREL_INSTALL $install: fine"
    done
done

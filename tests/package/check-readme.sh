#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Runs the README's instructions word for word in a copy of the source tree: the blocks marked
# <!-- readme-test: NAME --> are taken as they stand from README.md and docs/*.md, where each name
# marks one block in one file, and the Usage program (the block `app`) is the copy's app.cpp, the
# same in C (`app-c`) its app.c. The blocks `run` and `run-c` are checked by readme-app.sh, with
# and without a display. The copy is configured as a machine with only the library's own
# dependencies would configure it: every optional package is hidden from CMake, unless
# VANTREL_README_AS_WRITTEN=1 (on a fresh machine, which has none of them anyway).
# Usage: check-readme.sh SOURCE-DIR SCRATCH-DIR [BLOCK...]
# The blocks default to the private prefix: user use run use-c run-c uninstall. As root, `root
# use run use-c run-c uninstall` installs into /usr/local and removes it again. `docs-missing`, on
# a machine without Doxygen, checks that the docs target fails and says what it needs.
set -euo pipefail
source=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
scratch=$2
shift 2
blocks=("$@")
[ ${#blocks[@]} -gt 0 ] || blocks=(user use run use-c run-c uninstall)

if [[ " ${blocks[*]} " == *" root "* ]] && ls /usr/local/lib/libvantrel.so* >/dev/null 2>&1; then
    echo "vantrel is installed in /usr/local already; not touching it"
    exit 1
fi
rm -rf "$scratch"
mkdir -p "$scratch/tree" "$scratch/home"
tar -C "$source" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$scratch/tree" -xf -

documents=("$source/README.md" "$source"/docs/*.md)

# The block NAME, as its lines, from the one document that marks it: a name marked nowhere or
# twice would leave a test running no block or another block than the one a reader sees.
block() {
    local mark="<!-- readme-test: $1 -->" doc found=()
    for doc in "${documents[@]}"; do
        while IFS= read -r _; do
            found+=("${doc#"$source"/}")
        done < <(grep -xF -- "$mark" "$doc")
    done
    if [ ${#found[@]} -ne 1 ]; then
        echo "readme-test: $1 is marked ${#found[@]} times in README.md and docs/*.md: ${found[*]}" >&2
        return 1
    fi
    awk -v mark="$mark" '
        $0 == mark { armed = 1; next }
        armed && /^```/ { if (inside) exit; inside = 1; next }
        inside { print }' "$source/${found[0]}"
}
block app >"$scratch/tree/app.cpp"
block app-c >"$scratch/tree/app.c"
for program in app.cpp app.c; do
    [ -s "$scratch/tree/$program" ] || {
        echo "no program for $program (blocks readme-test: app, app-c)"
        exit 1
    }
done

script="$scratch/readme.sh"
{
    echo "set -euo pipefail"
    # Configuring runs as on a machine without the optional packages.
    [ "${VANTREL_README_AS_WRITTEN:-0}" = 1 ] || cat <<'EOF'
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
        # Not a block: on a machine without Doxygen, the docs target fails and says so.
        if [ "$name" = docs-missing ]; then
            cat <<'EOF'
if cmake --build build --target docs >docs-missing.log 2>&1; then
    echo "the docs target succeeded without Doxygen"
    exit 1
fi
grep "needs Doxygen" docs-missing.log || { cat docs-missing.log; exit 1; }
EOF
            continue
        fi
        lines=$(block "$name")
        if [ -z "$lines" ]; then
            echo "the block marked readme-test: $name is empty" >&2
            exit 1
        fi
        if [ "$name" = run ] || [ "$name" = run-c ]; then
            program=app${name#run}
            grep -qx "\./$program .*" <<<"$lines" || {
                echo "the block $name does not run ./$program" >&2
                exit 1
            }
            echo "$(printf %q "$here/readme-app.sh") \"\$PWD/$program\""
            continue
        fi
        echo "$lines"
    done
} >"$script"
cat "$script"
(cd "$scratch/tree" && HOME="$scratch/home" bash "$script")

if [[ " ${blocks[*]} " == *" uninstall "* ]]; then
    [ "$(id -u)" -ne 0 ] || ldconfig
    prefix=$scratch/home/.local
    [[ " ${blocks[*]} " != *" root "* ]] || prefix=/usr/local
    # What the install wrote, and the folders it made that are left empty; the prefix's standard
    # folders may stay.
    left=$(while read -r f; do
        [ ! -e "$f" ] || echo "$f"
        d=$(dirname "$f")
        while [ "${#d}" -gt "${#prefix}" ]; do
            case ${d#"$prefix"/} in
            bin | lib | include | share | share/man | share/man/man1) ;;
            *) [ ! -d "$d" ] || [ -n "$(ls -A "$d")" ] || echo "$d/" ;;
            esac
            d=$(dirname "$d")
        done
    done <"$scratch/tree/build/install_manifest.txt" | sort -u)
    if [ -n "$left" ]; then
        echo "left after uninstalling:"
        echo "$left"
        exit 1
    fi
fi

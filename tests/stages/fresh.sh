#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# The newcomer's path on a fresh machine: minimal Debian roots (debootstrap --variant=minbase) of
# each release in $VANTREL_FRESH_SUITES (default: bookworm and trixie, Debian 12 and 13), from the
# mirror the host's apt uses, entered with chroot as root and with no display, each holding a
# clean clone of this tree. In one such root the Quick start's commands run as written; in
# another, the README's install blocks in order, its Usage program built and run against the
# install, then the Debian packages, the static library and the API reference.
# Each release's base root is made once and kept, with the packages apt fetches, in
# $VANTREL_FRESH_CACHE (default /var/cache/vantrel-ci); the roots themselves live in build-fresh/
# and are removed after each stage that passes (one that fails is left for a look inside).
# Needs root, debootstrap and git.
# Usage: bash tests/stages/fresh.sh [quickstart|readme]...
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(quickstart readme)
if [ "$(id -u)" -ne 0 ]; then
    echo "tests/stages/fresh.sh makes and enters a Debian root with debootstrap and chroot: run it as root"
    exit 1
fi
# shellcheck source=cmake/install-deps.sh
. "$root/cmake/install-deps.sh"
install_deps debootstrap git

cache=${VANTREL_FRESH_CACHE:-/var/cache/vantrel-ci}
work="$root/build-fresh"
read -r -a suites <<<"${VANTREL_FRESH_SUITES:-bookworm trixie}"
host_suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
mkdir -p "$cache" "$work"

# The URI the host's apt fetches its own release from, out of its deb822 or one-line sources:
# the same archive serves the other releases.
mirror() {
    local suite=$host_suite
    local uri
    uri=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk -v suite="$suite" '
        /^$/ { if (ok && uri != "") { print uri; exit } ok = 0; uri = "" }
        /^URIs:/ { uri = $2 }
        /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == suite) ok = 1 }
        END { if (ok && uri != "") print uri }' | head -n 1)
    if [ -z "$uri" ]; then
        uri=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            awk -v suite="$suite" '$1 == "deb" {
                for (i = 2; i <= NF; i++) if ($i !~ /^\[/ && $(i + 1) == suite) { print $i; exit } }' |
            head -n 1)
    fi
    [ -n "$uri" ] || {
        echo "no apt source for $suite on this machine" >&2
        return 1
    }
    echo "$uri"
}

# The cached base root of SUITE, made with debootstrap the first time.
base_root() {
    local suite=$1 base="$cache/base-$1-minbase.tar" new="$cache/base-$1.new"
    if [ ! -f "$base" ]; then
        echo "== a minimal Debian $suite root, once, into $cache"
        rm -rf "$new"
        debootstrap --variant=minbase "$suite" "$new" "$(mirror)" >"$cache/debootstrap-$suite.log" \
            2>&1 || {
            cat "$cache/debootstrap-$suite.log"
            exit 1
        }
        tar -C "$new" -cf "$base.new" .
        mv "$base.new" "$base"
        rm -rf "$new"
    fi
}

# The chroot's mounts, the latest first; never removes a root that still has one.
mounts=()
unmount() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[$i]}" 2>/dev/null || umount -l "${mounts[$i]}"
    done
    mounts=()
}
trap unmount EXIT
mount_in() {
    mount "$@"
    mounts+=("${*: -1}")
}

# Removes the root at $work/NAME, first unmounting whatever an interrupted run left mounted in it.
remove_root() {
    local dir="$work/$1" left
    [ -d "$dir" ] || return 0
    while read -r left; do
        umount "$left" 2>/dev/null || umount -l "$left"
    done < <(awk -v dir="$dir/" 'index($2, dir) == 1 { print $2 }' /proc/self/mounts | sort -r)
    rm -rf --one-file-system "$dir"
}

# A fresh root at $work/NAME from the base of SUITE, with a clean clone of the tree in
# /root/vantrel.
fresh_root() {
    local dir="$work/$1" suite=$2
    remove_root "$1"
    mkdir -p "$dir" "$cache/archives-$suite"
    tar -C "$dir" -xf "$cache/base-$suite-minbase.tar"
    cp /etc/resolv.conf "$dir/etc/resolv.conf"
    git clone --quiet "$root" "$dir/root/vantrel"
    mount_in -t proc proc "$dir/proc"
    mount_in -t sysfs sysfs "$dir/sys"
    mount_in --bind /dev "$dir/dev"
    mount_in --bind /dev/pts "$dir/dev/pts"
    mount_in -t tmpfs tmpfs "$dir/dev/shm"
    # What apt fetches stays for the next run.
    mount_in --bind "$cache/archives-$suite" "$dir/var/cache/apt/archives"
}

# Runs a shell command in the root at $work/NAME as root, with no display and a plain environment.
in_root() {
    chroot "$work/$1" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb CI=true \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        bash -c "set -euo pipefail; cd /root/vantrel; $2" </dev/null
}

# What each stage runs in its root: the Quick start's block as the README has it, then a look at
# the picture it saved; or the README's blocks through its check, as written (the root has none of
# the packages the check would hide), then what the Debian packages must carry.
stage_commands() {
    case $1 in
    quickstart)
        awk '/^<!-- readme-test: quickstart -->$/ { armed = 1; next }
            armed && /^```/ { if (inside) exit; inside = 1; next }
            inside { print }' "$root/README.md"
        # The picture the first command saved is the demo's committed screenshot, pixel for pixel
        # (ImageMagick came with the second).
        echo 'compare -metric AE build/demo.png examples/demo/screenshot.png null:'
        ;;
    readme)
        cat <<'EOF'
VANTREL_README_AS_WRITTEN=1 bash tests/package/check-readme.sh . /root/readme root use run \
    use-c run-c uninstall docs-missing deb static docs
dpkg-query -W -f='${Depends}' libvantrel1 | grep -q liballegro
test -f /usr/share/man/man1/vantrel-demo.1.gz
EOF
        ;;
    *)
        echo "unknown stage $1" >&2
        return 1
        ;;
    esac
}

run_stage() {
    local suite=$1 stage=$2 name="$1-$2" started=$SECONDS commands log
    log="$work/$name.log"
    commands=$(stage_commands "$stage")
    echo "== fresh Debian $suite root: $stage"
    fresh_root "$name" "$suite"
    in_root "$name" "$commands" >"$log" 2>&1 || {
        cat "$log"
        echo "== fresh Debian $suite root: $stage failed (the root is left in $work/$name)"
        exit 1
    }
    unmount
    remove_root "$name"
    echo "== fresh Debian $suite root: $stage passed in $((SECONDS - started)) s (its output: $log)"
}

for suite in "${suites[@]}"; do
    base_root "$suite"
    for stage in "${stages[@]}"; do
        run_stage "$suite" "$stage"
    done
done

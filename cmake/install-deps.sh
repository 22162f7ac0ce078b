# SPDX-License-Identifier: Zlib
# shellcheck shell=bash
# Sourced by the project's scripts: install_deps PACKAGE... installs the Debian packages that are
# not installed yet, with apt-get (through sudo when not run as root).
install_deps() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    if ! command -v apt-get >/dev/null 2>&1; then
        echo "Please install these packages (Debian names): ${missing[*]}" >&2
        return 1
    fi
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
}

# The lists below are read by the scripts that source this file.
# What building the library and its examples needs.
# shellcheck disable=SC2034
VANTREL_BUILD_DEPS=(cmake make g++ pkg-config liballegro4-dev libloadpng4-dev libpng-dev zlib1g-dev)
# What running the demo without a display needs.
# shellcheck disable=SC2034
VANTREL_HEADLESS_DEPS=(xvfb xauth xfonts-base)
# What the test suite needs on top; libsm-dev and libice-dev are what `pkg-config --static` asks
# for through Debian's allegro.pc; libclang-rt-dev is the sanitizer runtime of the release's
# default clang.
# shellcheck disable=SC2034
VANTREL_TEST_DEPS=(libgtest-dev libbenchmark-dev valgrind binutils xvfb xauth xfonts-base xdotool
    imagemagick doxygen abigail-tools help2man lintian dpkg-dev file shellcheck clang
    libclang-rt-dev libsm-dev libice-dev)

# The project's source tree.
VANTREL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# vantrel_build DIR CMAKE-OPTION...: configures the project into DIR and builds it, quietly; when
# either step fails, prints what it said and fails.
vantrel_build() {
    local dir=$1
    shift
    mkdir -p "$dir"
    local log="$dir/build.log"
    if ! { cmake -S "$VANTREL_ROOT" -B "$dir" "$@" && cmake --build "$dir" -j "$(nproc)"; } \
        >"$log" 2>&1; then
        cat "$log"
        return 1
    fi
}

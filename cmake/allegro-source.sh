# SPDX-License-Identifier: Zlib
# shellcheck shell=bash
# Sourced by the project's scripts: allegro_source DIR downloads the upstream tarball of Debian's
# allegro4.4 source package into DIR (unless one is there already), checks it against the
# checksum its .dsc gives, and sets ALLEGRO_TARBALL to its path. Only the .dsc and the upstream
# tarball are needed; the Debian part may be missing from the archive. Source entries that mirror
# the machine's package entries go into an apt configuration of the download's own.
allegro_source() {
    local dir
    mkdir -p "$1"
    dir=$(cd "$1" && pwd)
    ALLEGRO_TARBALL=$(find "$dir" -name 'allegro4.4_*.orig.tar.gz' | head -n 1)
    if [ -z "$ALLEGRO_TARBALL" ]; then
        _allegro_download "$dir" || return 1
    fi
    local dsc expected actual
    dsc=$(find "$dir" -name 'allegro4.4_*.dsc' | head -n 1)
    expected=$(awk -v name="$(basename "$ALLEGRO_TARBALL")" '/^Checksums-Sha256:/ { on = 1; next }
        /^[^ ]/ { on = 0 } on && $3 == name { print $1 }' "$dsc")
    actual=$(sha256sum "$ALLEGRO_TARBALL" | cut -d ' ' -f 1)
    if [ -z "$expected" ] || [ "$expected" != "$actual" ]; then
        echo "the tarball's checksum $actual is not the one the .dsc gives ($expected)" >&2
        return 1
    fi
    echo "$(basename "$ALLEGRO_TARBALL"): sha256 matches the .dsc"
}

_allegro_download() {
    local dir=$1
    local apt="$dir/apt"
    local f
    mkdir -p "$apt/lists/partial" "$apt/sources.list.d" "$apt/cache/archives/partial"
    # The deb-src twins of the machine's package sources, in an apt configuration of the
    # download's own: nothing under /etc/apt changes, the machine's package lists stay as they
    # were, and no root is needed.
    for f in /etc/apt/sources.list.d/*.sources; do
        if [ -f "$f" ]; then
            sed 's/^Types: deb$/Types: deb-src/' "$f" >"$apt/sources.list.d/$(basename "$f")"
        fi
    done
    { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
        sed -n 's/^deb \(.*\)$/deb-src \1/p' >"$apt/sources.list"
    local private=(-o "Dir::Etc::SourceList=$apt/sources.list"
        -o "Dir::Etc::SourceParts=$apt/sources.list.d" -o "Dir::State::Lists=$apt/lists"
        -o "Dir::Cache=$apt/cache")
    if apt-get "${private[@]}" update -q >"$dir/source.log" 2>&1; then
        (cd "$dir" && apt-get "${private[@]}" source --download-only -q allegro4.4 \
            >>"$dir/source.log" 2>&1) || true
    fi
    ALLEGRO_TARBALL=$(find "$dir" -name 'allegro4.4_*.orig.tar.gz' | head -n 1)
    if [ -z "$ALLEGRO_TARBALL" ]; then
        cat "$dir/source.log" >&2
        echo "could not download Allegro 4.4's source" >&2
        return 1
    fi
}

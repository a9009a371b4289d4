#!/usr/bin/env bash
# check-reproducible.sh SOURCE_DIR: copies the sources, as they are, into two folders of
# different paths, builds the Debian packages in each from nothing (configure, then the package
# target alone), and checks that both builds give the same bytes, the game's package and its
# debug symbols' alike. On a difference it names the files that differ.
set -euo pipefail
source=$(readlink -f "$1")
# shellcheck source=../common/checks.sh
. "$(dirname "$0")/../common/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build_in() {
    local tree=$1
    mkdir -p "$tree"
    tar -C "$source" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$tree" -xf -
    { cmake -S "$tree" -B "$tree/build" -DBUILD_TESTING=OFF &&
        cmake --build "$tree/build" --target package -j "$(nproc)"; } >"$tree.log" 2>&1 ||
        { tail -n 40 "$tree.log"; fail "the build in $tree failed"; }
}
first=$work/a/glorvane
second=$work/another/longer/path/glorvane
build_in "$first"
build_in "$second"

for name in glorvane glorvane-dbgsym; do
    one=$(ls "$first"/build/"$name"_*.deb) other=$(ls "$second"/build/"$name"_*.deb)
    if ! cmp -s "$one" "$other"; then
        mkdir -p "$work/x1" "$work/x2"
        dpkg-deb -R "$one" "$work/x1/$name" && dpkg-deb -R "$other" "$work/x2/$name"
        diff -rq "$work/x1/$name" "$work/x2/$name" || true
        fail "$(basename "$one") differs between the two builds"
    fi
    echo "$(basename "$one"): the same $(stat -c %s "$one") bytes from both builds"
done

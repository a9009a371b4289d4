#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-reproducible.sh ONE TWO: checks that the two folders hold the same Debian packages, byte
# for byte: the game's and its debug symbols'. On a difference it names what differs in them.
set -euo pipefail
one=$1 two=$2
# shellcheck source=../common/checks.sh
. "$(dirname "$0")/../common/checks.sh"

for name in glorvane glorvane-dbgsym; do
    first=$(ls "$one/${name}"_*.deb) second=$(ls "$two/${name}"_*.deb)
    if ! cmp -s "$first" "$second"; then
        if command -v diffoscope >/dev/null; then
            diffoscope "$first" "$second" | head -n 200 || true
        else
            mkdir -p "$work/1" "$work/2"
            dpkg-deb -R "$first" "$work/1/$name"
            dpkg-deb -R "$second" "$work/2/$name"
            # The files that differ: the text of those that are text, the names of the others.
            diff -r "$work/1/$name" "$work/2/$name" | head -n 60 || true
        fi
        fail "$(basename "$first") differs between the two builds"
    fi
    echo "$(basename "$first"): the same $(stat -c %s "$first") bytes from both builds"
done

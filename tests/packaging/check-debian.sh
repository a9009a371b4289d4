#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-debian.sh SOURCE_DIR VERSION: builds the Debian packages through debian/ as the README
# says, in scratch copies of the sources, twice, and checks what they made:
# - first as a packager does: `dpkg-buildpackage -us -uc`, the source package and the binary
#   ones, with the build's own tests;
# - then the binary packages alone, with everything changed that must not change them: another,
#   longer path, the build folder outside the sources, umask 002, another time zone, locale, home
#   and number of jobs, another kernel's name and no address space randomisation (setarch), and
#   the tests left out (nocheck).
# The first build's compile lines must give each flag once (dpkg-buildflags gives the hardening
# and the map of the sources' path, which the project must not repeat); its packages must
# install the game as a desktop expects it (check-package.sh) and meet Debian's policy
# (check-lintian.sh); both builds must make the same bytes (check-reproducible.sh). VERSION is
# the project's, which debian/changelog must give too.
set -euo pipefail
source=$(readlink -f "$1") version=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../common/checks.sh
. "$here/../common/checks.sh"

# build NAME TREE UMASK ARGUMENT...: copies the sources, without a developer's build folders, to
# TREE, and runs there under UMASK the command of the other arguments, which start with its
# environment settings; the builder's own environment is not passed on.
build() {
    local name=$1 tree=$2 mask=$3
    shift 3
    mkdir -p "$tree"
    tar -C "$source" --exclude=./.git --exclude='./build*' --exclude='./obj-*' -cf - . |
        tar -C "$tree" -xf -
    mkdir -p "$work/home-$name"
    (cd "$tree" && umask "$mask" && env -i PATH="$PATH" HOME="$work/home-$name" "$@") >"$work/$name.log" 2>&1 ||
        { tail -n 60 "$work/$name.log"; fail "the $name build failed; its log ends as above"; }
    echo "the $name build: $(tail -n 1 "$work/$name.log")"
}

jobs=$(nproc)
build first "$work/one/glorvane" 022 LC_ALL=C.UTF-8 TZ=UTC DEB_BUILD_OPTIONS="parallel=$jobs" \
    dpkg-buildpackage -us -uc
mkdir "$work/outside"
build second "$work/another/longer/path/glorvane" 002 LC_ALL=C TZ=Pacific/Kiritimati \
    DEB_BUILD_OPTIONS="nocheck parallel=$((jobs > 1 ? jobs - 1 : 2))" \
    DH_OPTIONS="--builddir=$work/outside/build" \
    setarch "$(uname -m)" --uname-2.6 -R dpkg-buildpackage -us -uc -b

# "cd obj-x86_64-linux-gnu/app && /usr/bin/c++ -DQT_CORE_LIB ... -c /path/main.cpp", as debhelper
# has make show them; -isystem stands before each of its folders.
compiles=$(grep -E '^cd [^ ]+ && [^ ]*/(c\+\+|g\+\+|cc|gcc)(-[0-9]+)? .* -c ' "$work/first.log") ||
    fail "the first build's log shows no compile line"
doubled=$(awk '{ split("", seen); for (i = 4; i <= NF; i++)
    if ($i ~ /^-/ && $i != "-isystem" && seen[$i]++ == 1) print $i }' <<<"$compiles" | sort -u)
[ -z "$doubled" ] || fail "the compile lines give these flags twice: ${doubled//$'\n'/ }"
echo "the first build's $(wc -l <<<"$compiles") compile lines give each flag once"

"$here/check-package.sh" "$work"/one/glorvane_*.deb "$work"/one/glorvane-dbgsym_*.deb "$source" "$version"
"$here/check-lintian.sh" "$work"/one/glorvane_*_"$(dpkg --print-architecture)".changes
"$here/check-reproducible.sh" "$work/one" "$work/another/longer/path"

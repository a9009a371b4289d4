#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-package.sh DEB DBGSYM SOURCE_DIR VERSION: unpacks the game's Debian package DEB into a
# scratch root with dpkg -x, and checks that it holds a desktop game and nothing else: the program
# where Debian keeps games (stripped), the sample tags, the menu entry, the icon, the metadata,
# the manual page, the copyright and the changelog, and lintian's overrides, each folder 0755 and
# each file 0644 (0755 for the program), owned by root; that its control fields name its
# libraries, its fonts, its section, its recommendations and the version of the sources; and
# that DBGSYM, glorvane-dbgsym, holds the program's debug symbols by its build id.
set -euo pipefail
deb=$1 dbgsym=$2 source=$3 version=$4
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../common/checks.sh
. "$here/../common/checks.sh"

[ "$(dpkg-deb -f "$deb" Package Version Architecture Section)" = "Package: glorvane
Version: $version
Architecture: $(dpkg --print-architecture)
Section: games" ] || fail "not the game's package of version $version: $(dpkg-deb -f "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
# The board's font, the menus' (fontconfig's first choice of sans-serif: with Liberation alone,
# its sans-serif is Liberation Mono), and Qt's libraries by the packages that hold them here,
# whatever the release names them (libqt6core6 in Debian 12, libqt6core6t64 in 13).
needed=(fonts-liberation fonts-dejavu-core)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for library in Qt6Widgets Qt6Gui Qt6Core; do
    holder=$(dpkg-query -S "/usr/lib/$multiarch/lib$library.so.6" 2>/dev/null | cut -d: -f1) ||
        fail "no package holds lib$library.so.6"
    needed+=("$holder")
done
for package in "${needed[@]}"; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = "qt6-translations-l10n, qt6-wayland" ] ||
    fail "it does not recommend qt6-wayland and Qt's translations: $(dpkg-deb -f "$deb" Recommends)"

root=$work/root
dpkg -x "$deb" "$root"
expected="./usr/games/glorvane
./usr/share/applications/org.glorvane.glorvane.desktop
./usr/share/doc/glorvane/changelog.gz
./usr/share/doc/glorvane/copyright
./usr/share/glorvane/tags.txt
./usr/share/icons/hicolor/128x128/apps/org.glorvane.glorvane.png
./usr/share/icons/hicolor/16x16/apps/org.glorvane.glorvane.png
./usr/share/icons/hicolor/22x22/apps/org.glorvane.glorvane.png
./usr/share/icons/hicolor/24x24/apps/org.glorvane.glorvane.png
./usr/share/icons/hicolor/256x256/apps/org.glorvane.glorvane.png
./usr/share/icons/hicolor/32x32/apps/org.glorvane.glorvane.png
./usr/share/icons/hicolor/48x48/apps/org.glorvane.glorvane.png
./usr/share/icons/hicolor/64x64/apps/org.glorvane.glorvane.png
./usr/share/icons/hicolor/scalable/apps/org.glorvane.glorvane.svg
./usr/share/lintian/overrides/glorvane
./usr/share/man/man6/glorvane.6.gz
./usr/share/metainfo/org.glorvane.glorvane.metainfo.xml"
actual=$(cd "$root" && find . ! -type d | sort)
[ "$actual" = "$expected" ] || fail "the package holds:"$'\n'"$actual"

# Modes and owners as the package gives them to dpkg, whatever the builder's umask was.
# dpkg-deb -c: "drwxr-xr-x root/root 0 2026-12-22 12:00 ./usr/".
wrong=$(dpkg-deb -c "$deb" | awk '
    $6 == "./usr/games/glorvane" { want = "-rwxr-xr-x" }
    $6 != "./usr/games/glorvane" { want = ($1 ~ /^d/) ? "drwxr-xr-x" : "-rw-r--r--" }
    $1 != want || $2 != "root/root" { print }')
[ -z "$wrong" ] || fail "modes or owners that a player's system should not get:"$'\n'"$wrong"
cmp -s "$root/usr/share/glorvane/tags.txt" "$source/data/tags.txt" ||
    fail "the packaged tags differ from data/tags.txt"
cmp -s "$root/usr/share/doc/glorvane/copyright" "$source/debian/copyright" ||
    fail "the packaged copyright differs from debian/copyright"
zcmp -s "$root/usr/share/doc/glorvane/changelog.gz" "$source/debian/changelog" ||
    fail "the packaged changelog differs from debian/changelog"

entry=$root/usr/share/applications/org.glorvane.glorvane.desktop
for line in 'Exec=/usr/games/glorvane' 'Icon=org.glorvane.glorvane' \
    'StartupWMClass=org.glorvane.glorvane' 'Categories=Game;LogicGame;'; do
    grep -qxF "$line" "$entry" || fail "the desktop entry lacks $line"
done
# The game finds its tags itself: the player's own, or else the samples.
! grep -q '^Path=' "$entry" || fail "the desktop entry sets a folder to start in"
"$here/validate.sh" desktop "$entry"
"$here/validate.sh" metainfo "$root/usr/share/metainfo/org.glorvane.glorvane.metainfo.xml"
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/org.glorvane.glorvane.svg" ||
    fail "the icon is no SVG"
for icon in "$root"/usr/share/icons/hicolor/*x*/apps/org.glorvane.glorvane.png; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    [ "$(file -b "$icon" | grep -o '[0-9]* x [0-9]*' | tr -d ' ')" = "$size" ] ||
        fail "$icon is not a PNG of $size: $(file -b "$icon")"
done
zcat "$root/usr/share/man/man6/glorvane.6.gz" | grep -q '^\.SH "EXIT STATUS"' ||
    fail "the manual page has no EXIT STATUS"
readelf -S "$root/usr/games/glorvane" | grep -qE '\.(comment|debug_info|symtab)' &&
    fail "the program keeps sections of no use to a player: $(readelf -S "$root/usr/games/glorvane")"
echo "$(basename "$deb") installs the game as a desktop expects it"

# The debug symbols, by the build id of the packaged program, in a package of their own that
# names that id, as debuginfod and apt's tools look for it.
build_id=$(readelf -n "$root/usr/games/glorvane" | sed -n 's/.*Build ID: \([0-9a-f]*\)/\1/p')
[ -n "$build_id" ] || fail "the program has no build id"
[ "$(dpkg-deb -f "$dbgsym" Package Section Depends Build-Ids)" = "Package: glorvane-dbgsym
Section: debug
Depends: glorvane (= $version)
Build-Ids: $build_id" ] ||
    fail "the debug package is not that of this program, $build_id: $(dpkg-deb -f "$dbgsym")"
debug_root=$work/debug-root
dpkg -x "$dbgsym" "$debug_root"
debug_file=./usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
[ "$(cd "$debug_root" && find . ! -type d | sort)" = "$debug_file
./usr/share/doc/glorvane-dbgsym" ] || fail "the debug package holds: $(cd "$debug_root" && find . ! -type d)"
readelf -S "$debug_root/$debug_file" 2>/dev/null | grep -q '\.debug_info' ||
    fail "the debug package holds no debug information"
[ "$(readlink "$debug_root/usr/share/doc/glorvane-dbgsym")" = glorvane ] ||
    fail "the debug package's documentation is not the game's"
echo "$(basename "$dbgsym") holds the program's debug symbols by its build id, $build_id"

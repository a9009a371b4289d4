#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-install.sh BUILD_DIR BINDIR: installs the build folder's game with `cmake --install --strip`
# into scratch folders (DESTDIR), as the README says, under the umasks 077 and 002, and checks
# that it puts the game's files in place, the program stripped, each folder 0755 and each file
# 0644 (0755 for the program) whatever the umask; that its manifest names them without the
# staging folder; that the program goes to BINDIR (the tree's CMAKE_INSTALL_BINDIR) under the
# prefix that the install is given, and that the desktop entry names it there;
# and that the uninstall target takes every file away again, and the folders that the install
# made (a second install over the first included), but not a folder that was there before.
set -euo pipefail
build=$(readlink -f "$1") bindir=$2
# shellcheck source=../common/checks.sh
. "$(dirname "$0")/../common/checks.sh"

# program PREFIX: the program's path as installed under PREFIX.
program() { if [[ $bindir == /* ]]; then echo "$bindir/glorvane"; else echo "$1/$bindir/glorvane"; fi; }
# The files under the prefix /usr, staged, without the leading slash.
program=$(program /usr)
program=${program#/}
files=$(sort <<EOF
$program
usr/share/applications/org.glorvane.glorvane.desktop
usr/share/glorvane/tags.txt
usr/share/icons/hicolor/128x128/apps/org.glorvane.glorvane.png
usr/share/icons/hicolor/16x16/apps/org.glorvane.glorvane.png
usr/share/icons/hicolor/22x22/apps/org.glorvane.glorvane.png
usr/share/icons/hicolor/24x24/apps/org.glorvane.glorvane.png
usr/share/icons/hicolor/256x256/apps/org.glorvane.glorvane.png
usr/share/icons/hicolor/32x32/apps/org.glorvane.glorvane.png
usr/share/icons/hicolor/48x48/apps/org.glorvane.glorvane.png
usr/share/icons/hicolor/64x64/apps/org.glorvane.glorvane.png
usr/share/icons/hicolor/scalable/apps/org.glorvane.glorvane.svg
usr/share/man/man6/glorvane.6
usr/share/metainfo/org.glorvane.glorvane.metainfo.xml
EOF
)

# install STAGE PREFIX UMASK: the install of the README, staged in STAGE.
install() {
    (umask "$3" && DESTDIR=$1 cmake --install "$build" --prefix "$2" --strip) >"$work/install.log" 2>&1 ||
        { cat "$work/install.log"; fail "the install under umask $3 failed"; }
}

for mask in 077 002; do
    stage=$work/stage-$mask
    # A folder of the system that holds another program's file, and one that is empty.
    (umask 022 && mkdir -p "$stage/usr/share/applications" "$stage/usr/share/man")
    touch "$stage/usr/share/applications/another.desktop"
    install "$stage" /usr $mask
    # A second install over the first, as after a rebuild, finds every folder there already; the
    # uninstall must still take away those that the first made.
    [ $mask = 077 ] || install "$stage" /usr $mask
    [ "$(cd "$stage" && find . -type f ! -name another.desktop | sed 's|^\./||' | sort)" = "$files" ] ||
        fail "the install under umask $mask put in place:"$'\n'"$(cd "$stage" && find . -type f)"
    [ "$(sort "$build/install_manifest.txt")" = "/${files//$'\n'/$'\n'/}" ] ||
        fail "the install manifest lists:"$'\n'"$(cat "$build/install_manifest.txt")"
    wrong=$(cd "$stage" && find usr ! -name another.desktop -printf '%M %p\n' | awk -v program="$program" '
        $2 == program { want = "-rwxr-xr-x" }
        $2 != program { want = ($1 ~ /^d/) ? "drwxr-xr-x" : "-rw-r--r--" }
        $1 != want { print }')
    [ -z "$wrong" ] || fail "under umask $mask the install made:"$'\n'"$wrong"
    readelf -S "$stage/$program" | grep -qE '\.(debug_info|symtab)' &&
        fail "the installed program is not stripped: $(readelf -S "$stage/$program")"
    echo "under umask $mask: every file in place, 0644 and the program 0755 and stripped, every folder 0755"

    DESTDIR=$stage cmake --build "$build" --target uninstall >"$work/uninstall.log" 2>&1 ||
        { cat "$work/uninstall.log"; fail "the uninstall failed"; }
    left=$(cd "$stage" && find . -mindepth 1 | sort)
    [ "$left" = "./usr
./usr/share
./usr/share/applications
./usr/share/applications/another.desktop
./usr/share/man" ] || fail "the uninstall left:"$'\n'"$left"
    echo "the uninstall takes away every file and the folders that the install made, and only those"
done

# The program where each prefix puts it, and the desktop entry naming it there; the uninstall
# leaves nothing behind.
for prefix in /usr /usr/local /opt/glorvane; do
    stage=$work/stage$prefix
    install "$stage" "$prefix" 022
    [ -x "$stage$(program "$prefix")" ] || fail "under $prefix the program is not $(program "$prefix")"
    grep -qxF "Exec=$(program "$prefix")" "$stage$prefix/share/applications/org.glorvane.glorvane.desktop" ||
        fail "under $prefix the desktop entry does not name $(program "$prefix")"
    DESTDIR=$stage cmake --build "$build" --target uninstall >"$work/uninstall.log" 2>&1 ||
        { cat "$work/uninstall.log"; fail "the uninstall failed"; }
    [ -z "$(ls -A "$stage")" ] || fail "the uninstall under $prefix left: $(cd "$stage" && find .)"
    echo "under $prefix the program is $(program "$prefix"), and the desktop entry names it"
done

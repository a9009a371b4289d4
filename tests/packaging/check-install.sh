#!/usr/bin/env bash
# check-install.sh BUILD_DIR: installs the build folder's game with `cmake --install --strip`
# into scratch folders (DESTDIR), as the README says, under the umasks 077 and 002, and checks
# that it puts the package's files in place, the program stripped, each folder 0755 and each file
# 0644 (0755 for the program) whatever the umask; that its manifest names them without the
# staging folder; that under another prefix the program and its desktop entry go to bin/; and
# that the uninstall target takes every file away again, and the folders that the install made
# (a second install over the first included), but not a folder that was there before.
set -euo pipefail
build=$(readlink -f "$1")
# shellcheck source=../common/checks.sh
. "$(dirname "$0")/../common/checks.sh"

files="usr/games/glorvane
usr/share/applications/org.glorvane.glorvane.desktop
usr/share/doc/glorvane/changelog.gz
usr/share/doc/glorvane/copyright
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
usr/share/man/man6/glorvane.6.gz
usr/share/metainfo/org.glorvane.glorvane.metainfo.xml"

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
    wrong=$(cd "$stage" && find usr ! -name another.desktop -printf '%M %p\n' | awk '
        $2 == "usr/games/glorvane" { want = "-rwxr-xr-x" }
        $2 != "usr/games/glorvane" { want = ($1 ~ /^d/) ? "drwxr-xr-x" : "-rw-r--r--" }
        $1 != want { print }')
    [ -z "$wrong" ] || fail "under umask $mask the install made:"$'\n'"$wrong"
    readelf -S "$stage/usr/games/glorvane" | grep -qE '\.(comment|debug_info|symtab)' &&
        fail "the installed program is not stripped: $(readelf -S "$stage/usr/games/glorvane")"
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

install "$work/local" /usr/local 022
[ -x "$work/local/usr/local/bin/glorvane" ] || fail "under /usr/local the program is not bin/glorvane"
grep -qxF 'Exec=/usr/local/bin/glorvane' "$work/local/usr/local/share/applications/org.glorvane.glorvane.desktop" ||
    fail "under /usr/local the desktop entry does not name bin/glorvane"
echo "under /usr/local the program is bin/glorvane, and the desktop entry names it"

#!/usr/bin/env bash
# check-package.sh BUILD_DIR SOURCE_DIR: builds the Debian packages from the build folder,
# unpacks them into scratch roots with dpkg -x, and checks that the game's holds a desktop game
# and nothing else: the program where Debian keeps games (stripped), the sample tags, the menu
# entry, the icon, the metadata, the manual page, the copyright and the changelog; and that
# glorvane-dbgsym holds the program's debug symbols. Checks that a staged install gives the same
# files and a manifest without the staging folder, and that the uninstall target takes them all
# away again. Then checks that no package is made when dpkg-shlibdeps, which finds its library
# dependencies, is missing.
set -euo pipefail
build=$1 source=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=make-package.sh
. "$here/make-package.sh"
make_package "$build"
echo "made $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "not in the games section"
[ "$(dpkg-deb -f "$deb" Recommends)" = "qt6-wayland, qt6-translations-l10n" ] ||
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
actual=$(cd "$root" && find . -type f | sort)
[ "$actual" = "$expected" ] || fail "the package holds:"$'\n'"$actual"
[ -x "$root/usr/games/glorvane" ] || fail "the program is not executable"
cmp -s "$root/usr/share/glorvane/tags.txt" "$source/data/tags.txt" ||
    fail "the packaged tags differ from data/tags.txt"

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
echo "the package installs the game as a desktop expects it"

# The debug symbols, by the build id of the packaged program, in a package of their own.
build_id=$(readelf -n "$root/usr/games/glorvane" | sed -n 's/.*Build ID: \([0-9a-f]*\)/\1/p')
[ -n "$build_id" ] || fail "the program has no build id"
[ "$(dpkg-deb -f "$dbgsym" Package Section Depends)" = "Package: glorvane-dbgsym
Section: debug
Depends: glorvane (= $(dpkg-deb -f "$deb" Version))" ] ||
    fail "the debug package is not glorvane's: $(dpkg-deb -f "$dbgsym" Package Section Depends)"
debug_root=$work/debug-root
dpkg -x "$dbgsym" "$debug_root"
[ "$(cd "$debug_root" && find . ! -type d | sort)" = "./usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
./usr/share/doc/glorvane-dbgsym" ] || fail "the debug package holds: $(cd "$debug_root" && find . ! -type d)"
readelf -S "$debug_root/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" 2>/dev/null |
    grep -q '\.debug_info' || fail "the debug package holds no debug information"
[ "$(readlink "$debug_root/usr/share/doc/glorvane-dbgsym")" = glorvane ] ||
    fail "the debug package's documentation is not the game's"
echo "glorvane-dbgsym holds the program's debug symbols by its build id, $build_id"

# A staged install (as a distribution's packaging does it) installs the same files, and its
# manifest names them where they end up, without the staging folder.
DESTDIR=$work/stage cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "the staged install failed"; }
[ "$(cd "$work/stage" && find . -type f | sort)" = "$expected" ] ||
    fail "the staged install differs from the package"
[ "$(sort "$build/install_manifest.txt")" = "${expected//.\//\/}" ] ||
    fail "the install manifest lists:"$'\n'"$(cat "$build/install_manifest.txt")"
echo "a staged install puts the same files in place and lists them without the staging folder"

DESTDIR=$work/stage cmake --build "$build" --target uninstall >"$work/uninstall.log" 2>&1 ||
    { cat "$work/uninstall.log"; fail "the uninstall failed"; }
left=$(cd "$work/stage" && find . ! -type d)
[ -z "$left" ] || fail "the uninstall left: $left"
echo "the uninstall target takes every file of the install away again"

# The same tools, but no dpkg-shlibdeps on the PATH.
mkdir "$work/bin"
for tool in cmake cpack dpkg file strip gzip sh; do
    ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
if PATH=$work/bin cpack --config "$build/CPackConfig.cmake" -B "$work/none" >"$work/none.log" 2>&1; then
    fail "a package was made without dpkg-shlibdeps"
fi
grep -q 'apt-get install -y --no-install-recommends dpkg-dev' "$work/none.log" ||
    { cat "$work/none.log"; fail "no word of what to install"; }
! ls "$work"/none/*.deb >/dev/null 2>&1 || fail "a .deb was left behind"
echo "without dpkg-shlibdeps: no package, and the line that installs it"

#!/usr/bin/env bash
# check-package.sh BUILD_DIR SOURCE_DIR: builds the Debian package from the build folder,
# unpacks it into a scratch root with dpkg -x, and checks that it holds a desktop game and
# nothing else: the program where Debian keeps games, the sample tags, the menu entry, the icon,
# the metadata, the manual page, the copyright and the changelog; that a staged install gives
# the same files and a manifest without the staging folder. Then checks that no package is made
# when dpkg-shlibdeps, which finds its library dependencies, is missing.
set -euo pipefail
build=$1 source=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/make-package.sh"
make_package "$build"
echo "made $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "not in the games section"
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || fail "it does not recommend qt6-wayland"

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
for line in 'Exec=/usr/games/glorvane' 'Path=/usr/share/glorvane' 'Icon=org.glorvane.glorvane' \
    'StartupWMClass=org.glorvane.glorvane' 'Categories=Game;LogicGame;'; do
    grep -qxF "$line" "$entry" || fail "the desktop entry lacks $line"
done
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
echo "the package installs the game as a desktop expects it"

# A staged install (as a distribution's packaging does it) installs the same files, and its
# manifest names them where they end up, without the staging folder.
DESTDIR=$work/stage cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "the staged install failed"; }
[ "$(cd "$work/stage" && find . -type f | sort)" = "$expected" ] ||
    fail "the staged install differs from the package"
[ "$(sort "$build/install_manifest.txt")" = "$(sed 's/^\.//' <<<"$expected")" ] ||
    fail "the install manifest lists:"$'\n'"$(cat "$build/install_manifest.txt")"
echo "a staged install puts the same files in place and lists them without the staging folder"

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

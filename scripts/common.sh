# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash disable=SC2034 # the package lists are for the scripts that source this
# Shared by ./play and ./run-tests: installs what is missing and builds the game.
# Sourced, not run; expects to be in the repository's root folder.

# What the game needs to build on a brand-new Debian 12: the compiler and CMake, GoogleTest (the
# configure step looks for it), Qt 6, the Wayland, X and D-Bus client libraries (with pkg-config to
# find them) and the descriptions of the Wayland protocols that the game speaks itself,
# rsvg-convert for the icon's bitmaps, Qt's lrelease for the translations, Python for their desktop
# entry, the metric twin of the board's Times New Roman, and DejaVu for the menus (with Liberation
# alone, fontconfig's sans-serif is Liberation Mono).
BUILD_PACKAGES=(g++ make cmake pkgconf libgtest-dev qt6-base-dev qt6-l10n-tools libwayland-dev
    wayland-protocols libxcb1-dev libdbus-1-dev librsvg2-bin python3 fonts-liberation
    fonts-dejavu-core)
# What the tests need besides: the desktop validators; for the Debian packages, what
# dpkg-buildpackage needs beyond debian/control's Build-Depends (build-essential, debhelper),
# lintian, hardening-check and `file`; for the checks on the real program, an X server with its
# tools (xrdb, xauth) and XFixes's client library (to read its cursor), FUSE (a tag file that
# stops answering), a session bus and an AT-SPI client, D-Bus's autolaunch (dbus-x11), which the
# game must never set off, a window manager (openbox, and wmctrl to drive it) and four Wayland
# compositors (weston with XWayland, sway, GNOME's mutter with an XSETTINGS manager, xsettingsd,
# and KDE's KWin) with Qt's Wayland platform; for GNOME's light and dark styles,
# the settings portal with its GTK backend, GNOME's settings and their tools, Qt's GTK theme (which
# a player's Qt recommends) and xwd to read the window's colours; clang with its fuzzer runtime,
# Google Benchmark, shellcheck for the scripts, reuse for their licence lines (with git, to know the checkout's files), the C library's locales and its translations,
# for the tests in German, and hunspell with its US English dictionary, for the spelling of the
# sample tags (tests/data/check-spelling.sh).
TEST_PACKAGES=(desktop-file-utils appstream build-essential debhelper lintian devscripts file xvfb
    x11-utils x11-xserver-utils xauth xdotool libxfixes3 fuse3 dbus-daemon dbus-x11 at-spi2-core
    python3-pyatspi openbox wmctrl weston xwayland sway mutter xsettingsd kwin-wayland qt6-wayland
    xdg-desktop-portal xdg-desktop-portal-gtk gsettings-desktop-schemas libglib2.0-bin
    qt6-gtk-platformtheme x11-apps
    clang libclang-rt-dev libbenchmark-dev shellcheck git reuse locales hunspell hunspell-en-us)

# Installs the given Debian packages that are not installed yet. As root it runs apt-get, which
# prints what it installs as it goes; otherwise it changes nothing, prints the line to paste into
# a root shell and the one command that runs it from this shell, and exits with status 1.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local line="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        {
            echo "These Debian packages are missing: ${missing[*]}"
            echo "Install them in a root shell:"
            echo "  $line"
            echo "or from this shell, as one command:"
            if command -v sudo >/dev/null; then
                echo "  sudo sh -c '$line'"
            else
                echo "  su -c '$line'"
            fi
            echo "then run $0 again."
        } >&2
        exit 1
    fi
    echo "Installing the missing Debian packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get -q update || { echo "apt-get update failed; run as root: $line" >&2; exit 1; }
    apt-get -q install -y --no-install-recommends "${missing[@]}" ||
        { echo "apt-get install failed; run as root: $line" >&2; exit 1; }
}

# Makes the C library's locale `$1` (de_DE.UTF-8, say) where it is missing: as root, with
# localedef; otherwise it says that the tests in that language will fall back on English words
# for the system's errors.
ensure_locale() {
    local name=$1
    locale -a 2>/dev/null | grep -qix "${name/UTF-8/utf8}" && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "The locale $name is missing; as root: localedef -i ${name%%.*} -f UTF-8 $name" >&2
        return 0
    fi
    echo "Making the locale $name"
    localedef -i "${name%%.*}" -f UTF-8 "$name"
}

# Configures and builds the tree of CMake preset `$1` (CMakePresets.json: default in build/,
# sanitize in build-asan/, fuzz in build-fuzz/), printing nothing unless something fails; with
# BUILD_TARGET set, builds only that target. Any failure, a log that cannot be written included,
# ends the calling script with status 1, so that nothing goes on to use an older build.
build_preset() {
    local preset=$1 dir
    case $preset in
    default) dir=build ;;
    sanitize) dir=build-asan ;;
    fuzz) dir=build-fuzz ;;
    *) echo "no preset $preset" >&2; exit 2 ;;
    esac
    local log="$dir/build.log"
    if ! mkdir -p "$dir" 2>/dev/null || ! : 2>/dev/null >"$log"; then
        echo "Cannot write $log: is $dir another user's? Remove it, or build as that user." >&2
        exit 1
    fi
    if ! { cmake --preset "$preset" &&
        cmake --build --preset "$preset" -j "$(nproc)" ${BUILD_TARGET:+--target "$BUILD_TARGET"}; } \
        >"$log" 2>&1; then
        tail -n 60 "$log" >&2
        echo "The build failed; the whole log is in $log." >&2
        exit 1
    fi
}

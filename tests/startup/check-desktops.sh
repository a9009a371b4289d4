#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-desktops.sh DESKTOP GAME: runs the real program under a real desktop of its own and reads
# what it does there: which platform it runs on, what its windows ask of the compositor
# (WAYLAND_DEBUG=1) or of the X window manager, whether Qt drew its own frame, which always has a
# maximise button (QT_DEBUG_PLUGINS=1 shows a wayland-decoration-client plugin loaded), where its
# win box opens, and that nothing the desktop does ends it.
#
#   weston         weston with XWayland at scale 1: through XWayland, in weston's frame, at its
#                  fixed size; the start-up box too
#   weston-scale2  the same at scale 2, where XWayland would be enlarged: natively, sharp, with
#                  the game's own title bar; the start-up box too
#   chosen-wayland weston at scale 1 with QT_QPA_PLATFORM=wayland: natively, own title bar
#   weston-keys    weston's x11 backend, whose own keys maximise (super+shift+M) and make
#                  fullscreen (super+shift+F) the window and the start-up box; the win box is
#                  the window's child
#   x-refuses      weston at scale 1 and an X server that refuses the game (no cookie):
#                  natively, own title bar, rather than no game at all
#   wayland-fails  a compositor that does not answer (weston, stopped) and one that breaks the
#                  connection (WAYLAND_DISPLAY naming the X server's socket), beside X11: the game
#                  through X11, and one line on standard error that says why; with
#                  QT_QPA_PLATFORM=wayland, that line alone, and status 1 within two seconds
#   sway           sway, which draws frames itself: natively, sway's frame, fixed size; made
#                  fullscreen, it fills the screen, and comes back to its size
#   gnome          GNOME's mutter at scale 1: through XWayland, in mutter's frame, fixed size,
#                  the win box over the window
#   gnome-scale2   mutter at scale 2 with GNOME's Xft.dpi 192 for X programs, set with xrdb, and
#                  then with an XSETTINGS manager: through XWayland at twice its size, in
#                  mutter's frame, the win box over the window
#   gnome-scale2-unset  mutter at scale 2 without that setting, where XWayland would be half
#                  size: natively, at scale 2, own title bar
#   kwin           KDE's KWin without a decoration theme: natively; where KWin says that it
#                  draws no frame (for X windows either), with the game's own title bar and its
#                  whole content, and where it says it draws one, fixed in it; the start-up box too
#   gnome-dark     mutter with GNOME's Dark Style in the settings portal: the game dark where Qt
#                  tells it the scheme (6.5 on), and light again when the style goes; with the
#                  dark GTK theme, dark whatever Qt's release
#   openbox        X11 with a window manager: its frame, no maximise; made fullscreen, it fills
#                  the screen, and comes back to its size; the win box over the window
# shellcheck disable=SC2015 # "A && B || fail": fails unless both hold, as meant
set -euo pipefail
desktop=$1
game=$(readlink -f "$2")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../common/checks.sh
. "$here/../common/checks.sh"

# An object in the Wayland protocol's lines (WAYLAND_DEBUG=1): interface@id up to libwayland 1.22,
# interface#id from 1.23 (Debian 13).
id='[@#][0-9]+'

# The last request of a kind to the Wayland toplevel titled TITLE, e.g. `said Glorvane
# set_max_size` gives "0, 0". Qt names the toplevel once it has set the title.
said() {
    local toplevel
    toplevel=$(grep -oE "xdg_toplevel${id}\.set_title\(\"$1\"\)" "$log" | tail -n 1 | cut -d. -f1)
    [ -n "$toplevel" ] || return 0
    grep -oE "$toplevel\.$2\([^)]*\)" "$log" | tail -n 1 | sed 's/.*(\(.*\))/\1/' || true
}

# The game closes its windows on SIGTERM, then ends by it: the shell sees 128 + 15.
end_with_sigterm() {
    kill -TERM "$pid"
    wait_for_exit "$pid" || fail "SIGTERM did not end the game"
    [ "$exit_status" = 143 ] || { tail -n 30 "$log"; fail "SIGTERM: status $exit_status"; }
}

# Qt loaded a plugin that draws its own frame on Wayland, with a maximise button: bradient, or
# adwaita (Qt 6.8).
qt_drew_a_frame() { loaded wayland-decoration-client/; }

# Every protocol error comes as the error event of the display, object 1, whatever it is about.
no_protocol_error() {
    ! grep -qE "wl_display[@#]1\.error\(" "$log" || fail "a protocol error: $(grep -m1 -E "wl_display[@#]1\.error\(" "$log")"
}

# answered: since the log had `mark` lines, the compositor sent a configure, the game took it
# and drew, and the compositor answered that (a frame done): the game has lived through it.
answered() {
    tail -n +"$mark" "$log" | grep -qE 'ack_configure' &&
        tail -n +"$mark" "$log" | grep -A1000 'ack_configure' | grep -qE "wl_callback${id}\.done"
}
mark_log() { mark=$(($(wc -l <"$log") + 1)); }
lives_through() {
    wait_until 10 answered || { tail -n 30 "$log"; fail "no answer to $1"; }
    no_protocol_error
    ! ended "$pid" || { tail -n 30 "$log"; fail "the game ended: $1"; }
}

# The game natively on Wayland with its own title bar, where the compositor draws no frame: no
# frame from Qt, no decoration asked for, a least size and no most, drawn at `scale`.
expect_own_title_bar() {
    local title=$1 scale=$2
    wait_for_log "xdg_toplevel${id}\.set_title\(\"$title\"\)"
    wait_for_log "wl_surface${id}\.attach"
    loaded platforms/libqwayland || fail "not on Qt's Wayland platform"
    ! qt_drew_a_frame || fail "Qt drew its own frame for $title"
    ! on_qts_wayland | grep -q 'get_toplevel_decoration' || fail "a decoration was asked for"
    [ "$(said "$title" set_max_size)" = "0, 0" ] ||
        fail "$title has a most size: $(said "$title" set_max_size)"
    [ -n "$(said "$title" set_min_size)" ] || fail "$title has no least size"
    wait_until 10 drawn_at "$title" "$scale" || fail "$title is not drawn at scale $scale"
}

# drawn_at TITLE SCALE: the toplevel titled TITLE got a buffer SCALE times as wide and as high as
# its window, sharp at that scale, however the scale was told (set_buffer_scale, or a viewport,
# as Qt 6.8 does with wp_fractional_scale_v1).
drawn_at() {
    local toplevel surface geometry width height
    toplevel=$(grep -oE "xdg_toplevel${id}\.set_title\(\"$1\"\)" "$log" | tail -n 1 | cut -d. -f1)
    surface=$(grep -oE "xdg_surface${id}\.get_toplevel\(new id $toplevel\)" "$log" | tail -n 1 | cut -d. -f1)
    [ -n "$toplevel" ] && [ -n "$surface" ] || return 1
    geometry=$(grep -oE "$surface\.set_window_geometry\([^)]*\)" "$log" | tail -n 1)
    read -r width height <<<"$(sed -nE 's/.*, ([0-9]+), ([0-9]+)\)$/\1 \2/p' <<<"$geometry")"
    [ -n "$width" ] &&
        grep -qE "create_buffer\(new id wl_buffer${id}, [0-9]+, $((width * $2)), $((height * $2)), " "$log"
}

# The game natively in the compositor's frame, at a fixed size: Qt asked for no frame of its
# own, and the least size is the most. Sets `least`.
expect_compositor_frame() {
    local title=$1 most
    wait_for_log "xdg_toplevel${id}\.set_max_size"
    ! qt_drew_a_frame || fail "Qt drew its own frame for $title"
    least=$(said "$title" set_min_size) most=$(said "$title" set_max_size)
    [ -n "$least" ] && [ "$least" = "$most" ] || fail "$title's size is not fixed: $least to $most"
}

# The game through XWayland, at `width` pixels fixed by its size hints, in the frame of the
# window manager; prints the window's id.
expect_x_window() {
    local width=$1 window hints least most
    wait_for_log 'platforms/libqxcb.so" loaded library'
    wait_until 10 window_named Glorvane || { tail -n 30 "$log"; fail "no X window"; }
    window=$(window_named Glorvane)
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    least=$(sed -n 's/.*minimum size: \(.*\)/\1/p' <<<"$hints")
    most=$(sed -n 's/.*maximum size: \(.*\)/\1/p' <<<"$hints")
    [ -n "$least" ] && [ "$least" = "$most" ] && [[ $least == "$width by "* ]] ||
        fail "the X window's size is not fixed at $width wide: $hints"
    ! qt_drew_a_frame || fail "Qt drew its own frame"
    wait_until 10 framed "$window" || fail "the window manager did not frame the window"
    echo "$window"
}

# The win box of the X window `window`: transient for it, and over it.
expect_win_box_over() {
    local window=$1 box
    # A key sent the moment a window has the focus may reach the X server before the compositor
    # has given it the keyboard; Ctrl+P again does no harm.
    solve() { xdotool windowfocus --sync "$1" key ctrl+p && wait_until 2 window_named 'Yaaay!'; }
    wait_until 10 solve "$window" || fail "no win box"
    box=$(window_named 'Yaaay!')
    [ "$(xprop -id "$box" WM_TRANSIENT_FOR)" = "WM_TRANSIENT_FOR(WINDOW): window id # $(printf '0x%x' "$window")" ] ||
        fail "the win box is not transient for the window: $(xprop -id "$box" WM_TRANSIENT_FOR)"
    wait_until 5 over "$box" "$window" ||
        fail "the win box ($(geometry "$box")) is not over the window ($(geometry "$window"))"
}

# Through mutter's XWayland at `scale`, where X programs draw at `dpi` dots per inch.
on_gnome() {
    local scale=$1 window
    start_game "game-$2" 'Abba, cab!' DISPLAY="$mutter_display" XAUTHORITY="$mutter_auth" \
        WAYLAND_DISPLAY="$mutter_socket" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR"
    window=$(DISPLAY=$mutter_display XAUTHORITY=$mutter_auth expect_x_window $((727 * scale)))
    DISPLAY=$mutter_display XAUTHORITY=$mutter_auth expect_win_box_over "$window"
    end_with_sigterm
}

case $desktop in
weston)
    start_weston weston-x --xwayland
    start_game game 'Abba, cab!' DISPLAY="$weston_display" WAYLAND_DISPLAY=weston-x
    DISPLAY=$weston_display expect_x_window 727 >/dev/null
    echo "weston at scale 1 with XWayland: through XWayland, fixed at 727 wide, weston's frame"
    end_with_sigterm

    # A tag without letters is won at once: the start-up box, before the window.
    start_game box '1, 2, 3!' DISPLAY="$weston_display" WAYLAND_DISPLAY=weston-x
    DISPLAY=$weston_display wait_until 10 window_named 'Yaaay!' ||
        fail "the start-up box is no X window"
    echo "the start-up box too"
    end_with_sigterm
    ;;
weston-scale2)
    start_weston weston-x2 --xwayland --scale=2
    start_game game 'Abba, cab!' DISPLAY="$weston_display" WAYLAND_DISPLAY=weston-x2
    expect_own_title_bar Glorvane 2
    echo "weston at scale 2: natively at scale 2, own title bar, least size $(said Glorvane set_min_size)"
    end_with_sigterm
    start_game box '1, 2, 3!' DISPLAY="$weston_display" WAYLAND_DISPLAY=weston-x2
    expect_own_title_bar 'Yaaay!' 2
    echo "the start-up box too"
    end_with_sigterm
    ;;
chosen-wayland)
    start_weston weston-w --xwayland
    start_game game 'Abba, cab!' DISPLAY="$weston_display" WAYLAND_DISPLAY=weston-w \
        QT_QPA_PLATFORM=wayland
    expect_own_title_bar Glorvane 1
    echo "QT_QPA_PLATFORM=wayland on weston: natively, own title bar"
    end_with_sigterm
    ;;
x-refuses)
    start_weston weston-r
    # An X server that takes only the clients that show its cookie, as XWayland does.
    xauth -q -f "$work/cookies" add :0 MIT-MAGIC-COOKIE-1 "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" 2>/dev/null
    start_xvfb 1024x768 -auth "$work/cookies"
    ! XAUTHORITY=/dev/null xdpyinfo >/dev/null 2>&1 || fail "the X server takes a client without its cookie"
    start_game game 'Abba, cab!' DISPLAY="$DISPLAY" XAUTHORITY=/dev/null WAYLAND_DISPLAY=weston-r
    expect_own_title_bar Glorvane 1
    echo "an X server that refuses the game, beside weston: natively, own title bar"
    end_with_sigterm
    ;;
wayland-fails)
    start_xvfb
    start_weston weston-stopped
    kill -STOP "$weston_pid"
    at_exit kill -CONT "$weston_pid"
    x_socket=/tmp/.X11-unix/X${DISPLAY#:}
    for compositor in weston-stopped "$x_socket"; do
        start_game "game-${compositor##*/}" 'Abba, cab!' DISPLAY="$DISPLAY" WAYLAND_DISPLAY="$compositor"
        wait_for_log 'platforms/libqxcb.so" loaded library'
        wait_for_window "$pid" >/dev/null || { tail -n 30 "$log"; fail "no window through X11"; }
        why=$(grep '^glorvane: the Wayland compositor' "$log") || fail "standard error says not why"
        [ "$(wc -l <<<"$why")" = 1 ] && [[ $why == *"The game runs through X11 instead." ]] ||
            fail "not one line that says why and what instead: $why"
        echo "$why"
        end_with_sigterm
    done
    # With QT_QPA_PLATFORM=wayland there is nothing else to run on: at once, where Qt would wait
    # for ever on the stopped compositor, that line alone and status 1.
    for compositor in weston-stopped "$x_socket"; do
        status=0 started=${EPOCHREALTIME/./}
        env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$compositor" \
            timeout 10 "$game" 2>"$work/chosen.log" || status=$?
        took=$(((${EPOCHREALTIME/./} - started) / 1000))
        [ "$status" = 1 ] || { cat "$work/chosen.log"; fail "QT_QPA_PLATFORM=wayland on $compositor: status $status"; }
        [ "$took" -lt 2000 ] || fail "QT_QPA_PLATFORM=wayland on $compositor: it ended after $took ms"
        [ "$(grep -c . "$work/chosen.log")" = 1 ] &&
            grep -qE "^glorvane: the Wayland compositor on $compositor (gave no answer within [0-9]+ ms|broke the connection: .*)\.\$" "$work/chosen.log" ||
            { cat "$work/chosen.log"; fail "not the one line that says why"; }
        echo "QT_QPA_PLATFORM=wayland there: $(cat "$work/chosen.log"), status 1 after $took ms"
    done
    ;;
weston-keys)
    start_xvfb 1200x900
    outer=$DISPLAY
    start_weston weston-k --backend=x11-backend.so --width=1100 --height=800
    press() { DISPLAY=$outer xdotool mousemove 550 600 key "$1"; }
    for what in window box; do
        if [ "$what" = window ]; then
            start_game keys 'Abba, cab!' WAYLAND_DISPLAY=weston-k
            expect_own_title_bar Glorvane 1
        else
            start_game keys-box '1, 2, 3!' WAYLAND_DISPLAY=weston-k
            expect_own_title_bar 'Yaaay!' 1
        fi
        # weston gives a window the keyboard when it has drawn; its keys act on that window.
        wait_for_log "wl_keyboard${id}\.enter"
        for key in super+shift+m super+shift+m super+shift+f super+shift+f; do
            mark_log
            press "$key"
            lives_through "$key on the $what"
        done
        echo "weston's keys maximise and make fullscreen the $what, which takes it and lives on"
        # weston may leave the window without the keyboard after all that: the end by signal.
        end_with_sigterm
    done

    # The win box of a game: the window's child, for the compositor to place.
    start_game keys-win 'Abba, cab!' WAYLAND_DISPLAY=weston-k
    expect_own_title_bar Glorvane 1
    wait_for_log "wl_keyboard${id}\.enter"
    press ctrl+p
    wait_for_log "xdg_toplevel${id}\.set_title\(\"Yaaay!\"\)"
    parent=$(grep -oE "xdg_toplevel${id}\.set_parent\(xdg_toplevel${id}\)" "$log" | tail -n 1)
    main=$(grep -oE "xdg_toplevel${id}\.set_title\(\"Glorvane\"\)" "$log" | head -n 1 | cut -d. -f1)
    [[ $parent == *"($main)" ]] || fail "the win box has no parent: ${parent:-none}"
    echo "the win box is the window's child"
    end_with_sigterm
    ;;
sway)
    start_sway
    runtime_folder
    start_game game 'Abba, cab!' XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" WAYLAND_DISPLAY="$sway_socket"
    wait_for_log "zxdg_toplevel_decoration_v1${id}\.configure\(2\)"
    expect_compositor_frame Glorvane
    [[ $least == "727, "* ]] || fail "the size is not fixed at 727 wide: $least"
    geometry_said() { grep -oE 'set_window_geometry\([^)]*\)' "$log" | tail -n 1 | grep -q "$1"; }
    swaymsg -s "$sway_ipc" fullscreen enable >/dev/null
    wait_until 10 geometry_said '(0, 0, 1280, 800)' ||
        fail "fullscreen, the window does not fill the screen: $(grep -oE 'set_window_geometry\([^)]*\)' "$log" | tail -n 1)"
    swaymsg -s "$sway_ipc" fullscreen disable >/dev/null
    wait_until 10 geometry_said "(0, 0, ${least/, /, })" || fail "not back at its size after fullscreen"
    no_protocol_error
    echo "sway: natively, sway's frame, fixed at $least; fullscreen fills the screen, and back"
    end_with_sigterm
    ;;
gnome)
    start_mutter 1
    on_gnome 1 scale1
    echo "mutter at scale 1: through XWayland, in mutter's frame, fixed at 727 wide, the win box over it"
    ;;
gnome-scale2)
    start_mutter 2
    on_mutter xrdb -merge <<<'Xft.dpi: 192'
    on_gnome 2 xrdb
    echo "mutter at scale 2, Xft.dpi 192 in the resources: through XWayland at 1454 wide, in mutter's frame, the win box over it"
    on_mutter xrdb -remove
    printf 'Xft/DPI %d\nGdk/WindowScalingFactor 2\n' $((192 * 1024)) >"$work/xsettingsd.conf"
    spawn settings_pid "$work/xsettingsd.log" env DISPLAY="$mutter_display" \
        XAUTHORITY="$mutter_auth" xsettingsd -c "$work/xsettingsd.conf"
    publishing() { on_mutter dump_xsettings | grep -qx "Xft/DPI $((192 * 1024))"; }
    wait_until 10 publishing || fail "xsettingsd publishes no Xft/DPI"
    on_gnome 2 xsettings
    echo "the same with Xft/DPI 192 from an XSETTINGS manager"
    ;;
gnome-scale2-unset)
    start_mutter 2
    start_game game 'Abba, cab!' DISPLAY="$mutter_display" XAUTHORITY="$mutter_auth" \
        WAYLAND_DISPLAY="$mutter_socket" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR"
    expect_own_title_bar Glorvane 2
    echo "mutter at scale 2 without a dpi for X programs: natively, at scale 2, own title bar"
    end_with_sigterm
    ;;
kwin)
    # The game asks KWin for a frame before it starts Qt; KWin's answer, the first in the log,
    # decides: Debian 13's KWin without a theme says that programs draw their own (1), Debian
    # 12's says it draws them (2) with a fallback theme that it may not be able to show.
    start_kwin
    for title in Glorvane 'Yaaay!'; do
        tag=$([ "$title" = Glorvane ] && echo 'Abba, cab!' || echo '1, 2, 3!')
        start_game "kwin-$title" "$tag" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" WAYLAND_DISPLAY="$kwin_socket"
        wait_for_log "zxdg_toplevel_decoration_v1${id}\.configure\([12]\)"
        answer=$(grep -oE "zxdg_toplevel_decoration_v1${id}\.configure\([12]\)" "$log" | head -n 1)
        if [[ $answer == *"(1)" ]]; then
            expect_own_title_bar "$title" 1
            least=$(said "$title" set_min_size)
            whole() { grep -qE "set_window_geometry\(0, 0, ${least/, /, }\)" "$log"; }
            wait_until 10 whole ||
                fail "$title is not whole: $(grep -oE 'set_window_geometry\([^)]*\)' "$log" | tail -n 1), at least $least"
            echo "KWin draws no frame: $title natively, with its own title bar, whole at $least"
        else
            expect_compositor_frame "$title"
            echo "KWin says it draws the frame: $title natively in it, fixed at $least"
        fi
        end_with_sigterm
    done
    ;;
gnome-dark)
    # GNOME's Dark Style: color-scheme in the settings portal (xdg-desktop-portal and its GTK
    # backend, from GNOME's settings), over the light GTK theme; the game runs through Qt's GTK
    # theme, as a GNOME session and a player's install have it.
    export HOME=$work XDG_CONFIG_HOME=$work/config GSETTINGS_BACKEND=keyfile
    start_mutter 1
    export DISPLAY=$mutter_display XAUTHORITY=$mutter_auth WAYLAND_DISPLAY=$mutter_socket
    start_session_bus
    scheme() { gsettings set org.gnome.desktop.interface color-scheme "$1"; }
    portal_says() {
        gdbus call --session --dest org.freedesktop.portal.Desktop \
            --object-path /org/freedesktop/portal/desktop --method org.freedesktop.portal.Settings.Read \
            org.freedesktop.appearance color-scheme | grep -q "uint32 $1"
    }
    scheme prefer-dark
    wait_until 20 portal_says 1 || fail "the settings portal does not say dark"
    start_game dark 'Abba, cab!' DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY" \
        WAYLAND_DISPLAY="$WAYLAND_DISPLAY" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR"
    wait_until 10 window_named Glorvane || { tail -n 30 "$log"; fail "no X window"; }
    window=$(window_named Glorvane)
    # Qt tells a program the scheme from 6.5 on (Debian 13); Qt 6.4 has no word for it.
    if grep -qs colorSchemeChanged /usr/include/*/qt6/QtGui/qstylehints.h; then
        wait_until 10 dark_at "$window" 5 100 || fail "dark asked, the window is $(colour_of "$window" 5 100)"
        scheme default
        wait_until 10 light_at "$window" 5 100 || fail "light asked, the window is $(colour_of "$window" 5 100)"
        scheme prefer-dark
        wait_until 10 dark_at "$window" 5 100 || fail "dark again, the window is $(colour_of "$window" 5 100)"
        echo "GNOME's Dark Style: the game turns dark, light and dark again as it changes"
    else
        light_at "$window" 5 100 || fail "dark asked of a Qt that cannot tell: $(colour_of "$window" 5 100)"
        echo "GNOME's Dark Style, which this Qt cannot tell: the game keeps the GTK theme's light colours"
    fi
    end_with_sigterm
    scheme default

    # The dark GTK theme of old, which Qt's GTK theme paints itself, whatever its release.
    printf 'Net/ThemeName "Adwaita-dark"\n' >"$work/xsettingsd.conf"
    spawn settings_pid "$work/xsettingsd.log" xsettingsd -c "$work/xsettingsd.conf"
    theme_published() { dump_xsettings | grep -q 'Net/ThemeName "Adwaita-dark"'; }
    wait_until 10 theme_published || fail "xsettingsd publishes no theme"
    start_game theme 'Abba, cab!' DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY" \
        WAYLAND_DISPLAY="$WAYLAND_DISPLAY" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR"
    wait_until 10 window_named Glorvane || { tail -n 30 "$log"; fail "no X window"; }
    window=$(window_named Glorvane)
    wait_until 10 dark_at "$window" 5 100 || fail "Adwaita-dark, the window is $(colour_of "$window" 5 100)"
    echo "the GTK theme Adwaita-dark: the game is dark"
    end_with_sigterm
    ;;
openbox)
    start_xvfb 1280x800
    spawn openbox_pid "$work/openbox.log" openbox
    wait_until 10 managed || fail "openbox did not start"
    start_game game 'Abba, cab!' DISPLAY="$DISPLAY"
    window=$(expect_x_window 727)
    ! xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE || fail "it can be maximised"
    width_is() { [ "$(geometry "$window" | cut -d' ' -f3)" = "$1" ]; }
    wmctrl -i -r "$window" -b add,fullscreen
    wait_until 10 width_is 1280 || fail "fullscreen, the window is $(geometry "$window")"
    wmctrl -i -r "$window" -b remove,fullscreen
    wait_until 10 width_is 727 || fail "after fullscreen, the window is $(geometry "$window")"
    expect_win_box_over "$window"
    echo "openbox: its frame, no maximise, fullscreen fills the screen and back, the win box over it"
    end_with_sigterm
    ;;
*)
    sed -n '2,30p' "$0" >&2
    exit 2
    ;;
esac

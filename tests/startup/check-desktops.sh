#!/usr/bin/env bash
# check-desktops.sh DESKTOP GAME: runs the real program under a real compositor of its own and
# reads what it does there: which platform it runs on, what its windows ask of the compositor
# (WAYLAND_DEBUG=1), whether Qt drew its own frame, which always has a maximise button
# (QT_DEBUG_PLUGINS=1 shows libbradient loaded), and that nothing the compositor does ends it.
#
#   xwayland         weston, with XWayland, at scale 1: the game through XWayland, with weston's
#                    frame, at its fixed size; the start-up box too
#   xwayland-scale2  the same at scale 2: the game natively, sharp, with its own title bar
#   chosen-wayland   weston at scale 1 with QT_QPA_PLATFORM=wayland: natively, its own title bar
#   weston-keys      weston's x11 backend in an Xvfb, where its own keys maximise (super+shift+M)
#                    and make fullscreen (super+shift+F) the window and the start-up box; the
#                    win box is the window's child
#   sway             sway, which draws frames itself: natively, the server's frame, fixed size,
#                    and made fullscreen by sway
# shellcheck disable=SC2015 # "A && B || fail": fails unless both hold, as meant
set -euo pipefail
desktop=$1
game=$(readlink -f "$2")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
# shellcheck source=../common/checks.sh
. "$here/../common/checks.sh"
# shellcheck source=../common/compositors.sh
. "$here/../common/compositors.sh"
at_exit "rm -rf $(printf %q "$work")"
at_exit stop_compositors

# run_game NAME TAG ENV...: starts the game in a folder of its own, on a tag file of one line,
# with the environment given (env's NAME=VALUE and -u NAME), and sets `pid` and `log`.
run_game() {
    local name=$1 tag=$2
    shift 2
    mkdir -p "$work/$name"
    printf '%s\n' "$tag" >"$work/$name/tags.txt"
    log=$work/$name.log
    (cd "$work/$name" && exec env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY \
        QT_DEBUG_PLUGINS=1 WAYLAND_DEBUG=1 "$@" "$game") >"$log" 2>&1 &
    pid=$!
    at_exit "kill -KILL $pid 2>/dev/null"
}

# wait_for PATTERN: waits up to ten seconds for the game's log to hold the extended regular
# expression; fails when the game ends first.
wait_for() {
    for _ in $(seq 100); do
        grep -qE "$1" "$log" && return 0
        kill -0 "$pid" 2>/dev/null || { tail -n 30 "$log"; fail "the game ended ($1)"; }
        sleep 0.1
    done
    tail -n 30 "$log"
    fail "the game never said: $1"
}

# The last request of a kind to the toplevel titled TITLE, e.g. said Glorvane set_max_size gives
# "0, 0". Qt names the toplevel once it has set the title.
said() {
    local toplevel
    toplevel=$(grep -oE "xdg_toplevel@[0-9]+\.set_title\(\"$1\"\)" "$log" | tail -n 1 | cut -d. -f1)
    [ -n "$toplevel" ] || return 0
    grep -oE "$toplevel\.$2\([^)]*\)" "$log" | tail -n 1 | sed 's/.*(\(.*\))/\1/' || true
}

loaded() { grep -qE "plugins/$1[^\"]*\" loaded library" "$log"; }

alive_after() {
    sleep "$1"
    kill -0 "$pid" 2>/dev/null || { tail -n 30 "$log"; fail "the game ended: $2"; }
}

end_with_sigterm() {
    kill -TERM "$pid"
    wait_for_exit "$pid" || fail "SIGTERM did not end the game"
    [ "$exit_status" = "${1:-0}" ] || { tail -n 30 "$log"; fail "SIGTERM: status $exit_status"; }
}

# The game natively on Wayland with its own title bar, where the compositor draws no frame: no
# frame from Qt, no decoration asked for, a least size and no most, drawn at `scale`.
expect_own_title_bar() {
    local title=$1 scale=$2
    wait_for "xdg_toplevel@[0-9]+\.set_title\(\"$title\"\)"
    wait_for 'wl_surface@[0-9]+\.attach'
    loaded platforms/libqwayland || fail "not on Qt's Wayland platform"
    ! loaded wayland-decoration-client/libbradient.so || fail "Qt drew its own frame for $title"
    ! grep -q 'get_toplevel_decoration' "$log" || fail "a decoration was asked for"
    [ "$(said "$title" set_max_size)" = "0, 0" ] ||
        fail "$title has a most size: $(said "$title" set_max_size)"
    [ -n "$(said "$title" set_min_size)" ] || fail "$title has no least size"
    grep -q "set_buffer_scale($scale)" "$log" || fail "$title is not drawn at scale $scale"
}

case $desktop in
xwayland)
    start_weston "$work" weston-x --xwayland
    run_game game 'Abba, cab!' DISPLAY="$weston_display" WAYLAND_DISPLAY=weston-x
    wait_for 'platforms/libqxcb.so" loaded library'
    for _ in $(seq 100); do
        window=$(DISPLAY=$weston_display xdotool search --onlyvisible --name '^Glorvane$' 2>/dev/null |
            head -n 1) || true
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { tail -n 30 "$log"; fail "no X window"; }
    hints=$(DISPLAY=$weston_display xprop -id "$window" WM_NORMAL_HINTS)
    least=$(sed -n 's/.*minimum size: \(.*\)/\1/p' <<<"$hints")
    most=$(sed -n 's/.*maximum size: \(.*\)/\1/p' <<<"$hints")
    [ -n "$least" ] && [ "$least" = "$most" ] && [[ $least == "727 by "* ]] ||
        fail "the X window's size is not fixed at 727 wide: $hints"
    ! loaded wayland-decoration-client/libbradient.so || fail "Qt drew its own frame"
    echo "weston at scale 1 with XWayland: through XWayland, fixed at $least, weston's frame"
    end_with_sigterm

    # A tag without letters is won at once: the start-up box, before the window.
    run_game box '1, 2, 3!' DISPLAY="$weston_display" WAYLAND_DISPLAY=weston-x
    for _ in $(seq 100); do
        DISPLAY=$weston_display xdotool search --onlyvisible --name '^Yaaay!$' >/dev/null 2>&1 && break
        sleep 0.1
    done
    DISPLAY=$weston_display xdotool search --onlyvisible --name '^Yaaay!$' >/dev/null ||
        fail "the start-up box is no X window"
    echo "the start-up box too"
    end_with_sigterm 1
    ;;
xwayland-scale2)
    start_weston "$work" weston-x2 --xwayland --scale=2
    run_game game 'Abba, cab!' DISPLAY="$weston_display" WAYLAND_DISPLAY=weston-x2
    expect_own_title_bar Glorvane 2
    echo "weston at scale 2: natively at scale 2, own title bar, least size $(said Glorvane set_min_size)"
    end_with_sigterm
    run_game box '1, 2, 3!' DISPLAY="$weston_display" WAYLAND_DISPLAY=weston-x2
    expect_own_title_bar 'Yaaay!' 2
    echo "the start-up box too"
    end_with_sigterm 1
    ;;
chosen-wayland)
    start_weston "$work" weston-w --xwayland
    run_game game 'Abba, cab!' DISPLAY="$weston_display" WAYLAND_DISPLAY=weston-w QT_QPA_PLATFORM=wayland
    expect_own_title_bar Glorvane 1
    echo "QT_QPA_PLATFORM=wayland on weston: natively, own title bar"
    end_with_sigterm
    ;;
weston-keys)
    # shellcheck source=../common/xvfb.sh
    . "$here/../common/xvfb.sh"
    start_xvfb "$work"
    outer=$DISPLAY
    start_weston "$work" weston-k --backend=x11-backend.so --width=1100 --height=800
    press() { DISPLAY=$outer xdotool mousemove 550 600 key "$1"; }
    # The configures at weston's size, maximised or fullscreen.
    configured() { grep -cE "xdg_toplevel@[0-9]+\.configure\(1100, " "$log" || true; }
    # maximise WHAT: weston's key maximises the window that has the keyboard, which takes it.
    maximise() {
        sleep 0.5
        local before
        before=$(configured)
        press super+shift+m
        for _ in $(seq 50); do [ "$(configured)" -gt "$before" ] && break; sleep 0.1; done
        [ "$(configured)" -gt "$before" ] || fail "$1 was not maximised"
        alive_after 1 "$1 maximised"
    }

    for what in window box; do
        if [ "$what" = window ]; then
            run_game keys 'Abba, cab!' WAYLAND_DISPLAY=weston-k
            expect_own_title_bar Glorvane 1
        else
            run_game keys-box '1, 2, 3!' WAYLAND_DISPLAY=weston-k
            expect_own_title_bar 'Yaaay!' 1
        fi
        maximise "the $what"
        press super+shift+m
        alive_after 1 "restored"
        press super+shift+f
        alive_after 1 "fullscreen"
        press super+shift+f
        alive_after 1 "back from fullscreen"
        ! grep -q 'error' <(grep -E 'xdg_wm_base@[0-9]+\.error|wl_display@1\.error' "$log") ||
            fail "a protocol error"
        echo "weston's keys maximise and make fullscreen the $what, which takes it and lives on"
        # weston may leave the window without the keyboard after all that: the end by signal.
        end_with_sigterm "$([ "$what" = window ] && echo 0 || echo 1)"
    done

    # The win box of a game, straight after the window maps (weston gives it the keyboard then):
    # the window's child, for the compositor to place, and maximised like the window.
    run_game keys-win 'Abba, cab!' WAYLAND_DISPLAY=weston-k
    expect_own_title_bar Glorvane 1
    sleep 0.5
    press ctrl+p
    wait_for 'xdg_toplevel@[0-9]+\.set_title\("Yaaay!"\)'
    parent=$(grep -oE 'xdg_toplevel@[0-9]+\.set_parent\(xdg_toplevel@[0-9]+\)' "$log" | tail -n 1)
    main=$(grep -oE "xdg_toplevel@[0-9]+\.set_title\(\"Glorvane\"\)" "$log" | head -n 1 | cut -d. -f1)
    [[ $parent == *"($main)" ]] || fail "the win box has no parent: ${parent:-none}"
    maximise "the win box"
    echo "the win box is the window's child, and takes a maximise too"
    end_with_sigterm
    ;;
sway)
    start_sway "$work"
    mkdir -m 700 "$work/game-runtime"
    run_game game 'Abba, cab!' XDG_RUNTIME_DIR="$work/game-runtime" WAYLAND_DISPLAY="$sway_socket"
    wait_for 'zxdg_toplevel_decoration_v1@[0-9]+\.configure\(2\)'
    wait_for 'xdg_toplevel@[0-9]+\.set_max_size'
    ! loaded wayland-decoration-client/libbradient.so || fail "Qt drew its own frame"
    least=$(said Glorvane set_min_size) most=$(said Glorvane set_max_size)
    [ -n "$least" ] && [ "$least" = "$most" ] && [[ $least == "727, "* ]] ||
        fail "the size is not fixed at 727 wide: $least to $most"
    swaymsg -s "$sway_ipc" fullscreen enable >/dev/null
    alive_after 1 "fullscreen"
    swaymsg -s "$sway_ipc" fullscreen disable >/dev/null
    alive_after 0.5 "back from fullscreen"
    echo "sway: natively, sway's frame, fixed at $least; fullscreen and back"
    end_with_sigterm
    ;;
*)
    echo "usage: $0 xwayland|xwayland-scale2|chosen-wayland|weston-keys|sway GAME" >&2
    exit 2
    ;;
esac

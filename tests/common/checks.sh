# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash disable=SC2034 # the variables that the functions set are the callers'
# Sourced by every check that is a shell script. It gives the check:
#
# - a scratch folder of its own, `work`, removed when the check ends, and a runtime folder;
# - one way to stop what it started when it ends, however it ends: at_exit, and spawn for
#   processes;
# - waits on a condition with a deadline, never for a fixed time: wait_until;
# - the X servers and Wayland compositors that the real program meets, each on sockets and
#   displays of the check's own, and the game itself on a tag file of one line: start_xvfb,
#   start_weston, start_sway, start_mutter, start_game.
#
# The checks read the program's English words, whatever the locale they run in; a check of
# another language sets its own.
export LANGUAGE='' LC_ALL=C.UTF-8

fail() { echo "FAIL: $*" >&2; exit 1; }

# at_exit COMMAND [ARGUMENT...]: runs the command when the check ends; the last one added runs
# first, so that what started last stops first.
exit_words=() exit_starts=()
at_exit() {
    exit_starts+=("${#exit_words[@]}")
    exit_words+=("$#" "$@")
    trap run_at_exit EXIT
}
run_at_exit() {
    local i start
    for ((i = ${#exit_starts[@]} - 1; i >= 0; i--)); do
        start=${exit_starts[i]}
        "${exit_words[@]:start+1:exit_words[start]}" || true
    done
}

work=$(mktemp -d)
at_exit rm -rf "$work"

# runtime_folder: a fresh runtime folder (mode 700), exported as XDG_RUNTIME_DIR; every check
# starts with one, as a desktop session does, and each compositor gets one of its own.
runtime_folder() {
    XDG_RUNTIME_DIR=$(mktemp -d "$work/runtime.XXXX")
    export XDG_RUNTIME_DIR
}
runtime_folder

# wait_until SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds; fails
# when it has not within SECONDS. Its output is discarded.
wait_until() {
    local deadline=$((${EPOCHREALTIME/./} + ${1%.*} * 1000000))
    shift
    until "$@" >/dev/null 2>&1; do
        ((${EPOCHREALTIME/./} < deadline)) || return 1
        sleep 0.1
    done
}

# ended PID: the process has ended (or is a zombie, ended but not yet waited for).
ended() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) || return 0
    [[ $state == Z* ]]
}

# stop PID: ends the process, a child of this shell, with SIGTERM, and with it the process group
# that it leads when spawn started it; SIGKILL then ends whatever is left after five seconds (or
# at once, when the process has ended).
stop() {
    kill -TERM -- "-$1" 2>/dev/null || kill -TERM "$1" 2>/dev/null || true
    wait_until 5 ended "$1" || true
    kill -KILL -- "-$1" 2>/dev/null || kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# spawn VARIABLE LOG COMMAND...: starts COMMAND in the background in a process group of its own,
# with its output in LOG, and sets VARIABLE to its PID; the group is stopped when the check ends.
spawn() {
    local variable=$1 log=$2
    shift 2
    setsid "$@" >"$log" 2>&1 &
    printf -v "$variable" %s "$!"
    at_exit stop "$!"
}

# wait_for_exit PID [SECONDS]: waits up to SECONDS (twenty) for the process, a child of this
# shell, to end, and sets exit_status; fails, and kills it, when it does not end.
wait_for_exit() {
    if ! wait_until "${2:-20}" ended "$1"; then
        kill -KILL "$1" 2>/dev/null
        return 1
    fi
    exit_status=0
    wait "$1" || exit_status=$?
}

# X servers, windows and the compositors. Each start_ function fails the check when its server
# does not come up within its deadline.

# start_xvfb [WIDTHxHEIGHT] [XVFB-OPTION...]: an X server of its own (1024x768 unless given);
# exports DISPLAY.
start_xvfb() {
    local size=${1:-1024x768} number=$work/xvfb.$RANDOM
    shift || true
    # Xvfb picks a free display itself, and tells its number once it takes clients; -noreset
    # keeps it from refusing clients whenever its last client leaves.
    # shellcheck disable=SC2016 # expanded by that sh
    spawn xvfb_pid "$number.log" sh -c 'exec Xvfb -displayfd 3 "$@" 3>"$0"' "$number" \
        -noreset -nolisten tcp -screen 0 "${size}x24" "$@"
    wait_until 10 test -s "$number" || { cat "$number.log"; fail "Xvfb did not start"; }
    DISPLAY=:$(cat "$number")
    export DISPLAY
}

# windows_of PID: the ids of the process's visible windows, one a line.
windows_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null || true; }

# window_named TITLE: the id of the first visible window of the game (its class,
# org.glorvane.glorvane) whose title is TITLE. A window manager's frame may bear the same title:
# mutter 48 draws the frames of X windows in windows of a client of its own.
window_named() {
    local window
    for window in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        xprop -id "$window" WM_CLASS 2>/dev/null | grep -q '"org\.glorvane\.glorvane"$' &&
            { echo "$window"; return 0; }
    done
    return 1
}

# wait_for_window PID [EXCEPT]: prints the id of a visible window of the process other than the
# window EXCEPT (the game's, when a message box is awaited), within ten seconds; fails when none
# comes or the process ends.
wait_for_window() {
    local window
    for _ in $(seq 100); do
        window=$(windows_of "$1" | grep -vx "${2:-none}" | head -n 1) || true
        [ -n "$window" ] && { echo "$window"; return 0; }
        ended "$1" && return 1
        sleep 0.1
    done
    return 1
}

# wait_for_windows PID COUNT: waits up to five seconds for the process to show COUNT visible
# windows (1: its box gone); fails when it does not, or ends.
wait_for_windows() {
    wait_until 5 has_windows "$1" "$2" && ! ended "$1"
}
has_windows() { [ "$(windows_of "$1" | wc -l)" = "$2" ]; }

# geometry WINDOW: where the window's content stands on the screen, and its size: "X Y WIDTH
# HEIGHT".
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}

# over BOX WINDOW: the middle of BOX lies within WINDOW on the screen.
over() {
    local bx by bw bh wx wy ww wh
    read -r bx by bw bh <<<"$(geometry "$1")"
    read -r wx wy ww wh <<<"$(geometry "$2")"
    local cx=$((bx + bw / 2)) cy=$((by + bh / 2))
    ((cx > wx && cx < wx + ww && cy > wy && cy < wy + wh))
}

# framed WINDOW: a window manager has put the window into a frame of its own: its parent is not
# the root window.
framed() {
    local parent root
    parent=$(xwininfo -id "$1" -children | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    root=$(xwininfo -root | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$parent" ] && [ "$parent" != "$root" ]
}


# start_weston NAME [OPTION...]: weston's headless backend (or, with --backend=..., another) on
# the socket NAME in a runtime folder of its own (XDG_RUNTIME_DIR); sets weston_pid. With
# --xwayland it also sets weston_display to the X display that it serves.
start_weston() {
    local name=$1 log=$work/weston-$1.log
    shift
    runtime_folder
    weston_pid=''
    spawn weston_pid "$log.out" weston --backend=headless-backend.so --use-pixman \
        --socket="$name" --idle-time=0 --log="$log" "$@"
    wait_until 10 test -S "$XDG_RUNTIME_DIR/$name" || { cat "$log" >&2; fail "weston did not start"; }
    weston_display=
    [[ " $* " == *" --xwayland "* ]] || return 0
    wait_until 10 weston_x "$log" || { cat "$log" >&2; fail "weston started no X server"; }
    weston_display=$(weston_x "$log")
}
weston_x() { sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$1" | grep .; }

# start_sway: sway's headless backend at 1280x800, without XWayland, as an unprivileged user when
# run as root (sway refuses root); sets sway_socket to its Wayland socket and sway_ipc to its
# command socket.
start_sway() {
    local runtime=$work/sway-runtime
    mkdir -m 700 "$runtime"
    printf 'xwayland disable\noutput HEADLESS-1 resolution 1280x800\n' >"$work/sway.config"
    local as=()
    if [ "$(id -u)" = 0 ]; then
        chown 65534:65534 "$runtime"
        chmod 755 "$work"
        chmod 644 "$work/sway.config"
        as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    spawn sway_pid "$work/sway.log" "${as[@]}" env -i HOME=/tmp XDG_RUNTIME_DIR="$runtime" \
        WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 PATH=/usr/bin:/bin \
        sway -c "$work/sway.config"
    sway_socket=$runtime/wayland-1
    wait_until 10 sway_command "$runtime" || { cat "$work/sway.log" >&2; fail "sway did not start"; }
    sway_ipc=$(sway_command "$runtime")
}
sway_command() { compgen -G "$1/sway-ipc.*.sock"; }

# start_mutter SCALE: GNOME's compositor, mutter, nested in an X server of its own (which
# takes the input and the screenshots, and becomes DISPLAY), with a monitor at SCALE and its
# XWayland, which it starts on the first free display of :0 to :49. Sets mutter_socket (the
# Wayland socket in XDG_RUNTIME_DIR), mutter_display (XWayland's display) and mutter_auth (the
# cookie that XWayland asks of its clients).
start_mutter() {
    local scale=$1 log=$work/mutter.log
    # As a GNOME session has it, for mutter (Debian 13's GNOME turns on its fractional scaling and
    # XWayland's own scaling under that name) and for the programs of the session.
    export XDG_CURRENT_DESKTOP=GNOME
    start_xvfb "$((1300 * scale))x$((900 * scale))"
    runtime_folder
    mutter_socket=glorvane-mutter
    # Its session bus, the bus's daemon and its XWayland are of its process group.
    spawn mutter_pid "$log" env -u WAYLAND_DISPLAY -u XAUTHORITY HOME="$work" \
        GSETTINGS_BACKEND=keyfile XDG_CONFIG_HOME="$work/config" \
        MUTTER_DEBUG_DUMMY_MODE_SPECS="$((1280 * scale))x$((800 * scale))" \
        MUTTER_DEBUG_DUMMY_MONITOR_SCALES="$scale" \
        dbus-run-session -- mutter --nested --wayland --wayland-display="$mutter_socket"
    wait_until 20 mutter_x "$log" || { cat "$log" >&2; fail "mutter started no XWayland"; }
    wait_until 10 mutter_cookie || { cat "$log" >&2; fail "XWayland has no cookie"; }
    mutter_display=$(mutter_x "$log") mutter_auth=$(mutter_cookie)
    wait_until 20 on_mutter managed || { cat "$log" >&2; fail "mutter manages no X windows"; }
    wait_until 10 test -S "$XDG_RUNTIME_DIR/$mutter_socket" || fail "mutter has no Wayland socket"
}
mutter_x() { sed -n 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' "$1" | head -n 1 | grep .; }
mutter_cookie() { compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*"; }

# start_kwin: KDE's compositor, KWin, nested in an X server of its own, with no decoration theme
# (its setting names one that is not there, whatever is installed): it then draws no frame for
# any window. Sets kwin_socket (its Wayland socket in XDG_RUNTIME_DIR).
start_kwin() {
    start_xvfb 1400x900
    runtime_folder
    kwin_socket=glorvane-kwin
    mkdir -p "$work/kwin-config"
    printf '[org.kde.kdecoration2]\nlibrary=org.glorvane.none\n' >"$work/kwin-config/kwinrc"
    # The packaged program has file capabilities, which a container may refuse to grant; a copy
    # has none.
    cp /usr/bin/kwin_wayland "$work/kwin_wayland"
    spawn kwin_pid "$work/kwin.log" env -u WAYLAND_DISPLAY HOME="$work" \
        XDG_CONFIG_HOME="$work/kwin-config" KWIN_COMPOSE=Q \
        dbus-run-session -- "$work/kwin_wayland" --x11-display "$DISPLAY" --socket "$kwin_socket"
    wait_until 40 test -S "$XDG_RUNTIME_DIR/$kwin_socket" ||
        { cat "$work/kwin.log" >&2; fail "KWin did not start"; }
}

# on_mutter COMMAND...: runs an X client on mutter's XWayland.
on_mutter() { DISPLAY=$mutter_display XAUTHORITY=$mutter_auth "$@"; }

# managed: a window manager runs on the X server of DISPLAY.
managed() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# start_session_bus: a session bus of the check's own, as a desktop session has one, exported as
# DBUS_SESSION_BUS_ADDRESS. The services that it starts on demand (the desktop portal) get the
# environment that this shell exports when they are first asked for.
start_session_bus() {
    local address=$work/bus.address
    # shellcheck disable=SC2016 # expanded by that sh
    spawn bus_pid "$work/bus.log" sh -c 'exec dbus-daemon --session --nofork --print-address=3 3>"$0"' "$address"
    wait_until 10 test -s "$address" || { cat "$work/bus.log" >&2; fail "no session bus"; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address")
    export DBUS_SESSION_BUS_ADDRESS
}

# colour_of WINDOW X Y: the colour at (X, Y) of the X window's content, as "R G B" (0 to 255).
colour_of() { xwd -silent -id "$1" | "$(dirname "${BASH_SOURCE[0]}")/pixel.py" "$2" "$3"; }

# dark_at / light_at WINDOW X Y: the colour there is dark (each part under 100) or light (each
# over 180).
dark_at() { colour_of "$@" | awk '{ exit !($1 < 100 && $2 < 100 && $3 < 100) }'; }
light_at() { colour_of "$@" | awk '{ exit !($1 > 180 && $2 > 180 && $3 > 180) }'; }

# The game: `pid` and `log` of the one started last.
pid='' log=''

# start_game NAME TAG [ENV...]: starts the game, the program `game` that the check names, in a
# folder of its own, work/NAME, on a tag file
# of one line, TAG, without the display and platform settings of this shell, and with Qt's
# plugins and the Wayland protocol on its standard error, then the environment ENV (env's
# NAME=VALUE and -u NAME); sets `pid` and `log`. It is stopped when the check ends.
start_game() {
    local name=$1 tag=$2
    shift 2
    mkdir -p "$work/$name"
    printf '%s\n' "$tag" >"$work/$name/tags.txt"
    log=$work/$name.log
    # shellcheck disable=SC2154 # game is the check's
    spawn pid "$log" env -C "$work/$name" -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY \
        -u XAUTHORITY QT_DEBUG_PLUGINS=1 WAYLAND_DEBUG=1 "$@" "$game"
}

# wait_for_log PATTERN: waits up to ten seconds for the game's log to hold the extended regular
# expression; fails, with the end of the log, when the game ends first or it does not come.
wait_for_log() {
    wait_until 10 said_or_ended "$1" || true
    grep -qE "$1" "$log" && return 0
    tail -n 30 "$log" >&2
    if ended "$pid"; then fail "the game ended before it said: $1"; fi
    fail "the game never said: $1"
}

said_or_ended() { grep -qE "$1" "$log" || ended "$pid"; }

# on_qts_wayland: the game's log from the start of Qt's Wayland platform: what Qt asked, not the
# game's probe of the compositor before it.
on_qts_wayland() { sed -n '/platforms\/libqwayland[^"]*" loaded library/,$p' "$log"; }

# loaded PLUGIN: the game's log says that Qt loaded the plugin, e.g. platforms/libqxcb.
loaded() { grep -qE "plugins/$1[^\"]*\" loaded library" "$log"; }

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-bad-moments.sh GAME: the real program on a private X server, started the way a careless
# or hostile launcher may start it, and met with a tag file that a hostile user may set up:
#
#   standard error closed           the refusal's box still shows, and after OK the game goes on
#   standard error a broken pipe    the same: a lost line, never the end of the game
#   standard error a full pipe      the same, and the game answers while nobody reads, whoever
#                                   writes to it (fontconfig, with FONTCONFIG_FILE unreadable)
#   tags.txt a link to /proc/kmsg   the start-up's reading ends, and SIGTERM is answered (as root,
#                                   which reads, and so takes, what the kernel's log holds then;
#                                   skipped otherwise)
#   a folder named with escapes     the refusal is one harmless line on standard error
#   a very long path                the refusal's box shows it within the screen's width
#   a start stuck in the C library  SIGTERM ends it within about a second, with status 143 (TZ
#                                   names a FIFO, which localtime opens and waits on)
#   SIGHUP ignored, as by nohup     the game lives through a SIGHUP, and SIGTERM ends it
#   a search path of 5,000 folders  the refusal's box names three, stays on the screen, and
#                                   standard error ends with how many more there were
#   a small stack                   a soft limit (ulimit -S -s 64) is raised and the game plays;
#                                   a hard one below what it needs is refused, with status 1
#   no thread to be had             (as a user of its own, under prlimit --nproc) New Game says
#                                   why and keeps the game; at start-up with three threads, the
#                                   box, then status 1; with one or two, none for Qt's own: one
#                                   line that says so, and status 1
#   an X server that gives no answer  (a stopped Xvfb) one line that says so, and status 1
#   a session bus that gives no answer  (a stopped dbus-daemon; a socket in the runtime folder that
#                                   never accepts) one line that says so, and the game plays
#   no session bus                  nothing is left behind: no bus that D-Bus starts for the game
#                                   (autolaunch), no accessibility bus
set -euo pipefail
game=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../common/checks.sh
. "$here/../common/checks.sh"
start_xvfb
# No tags in the data folders: a folder without tags.txt has none at all.
export XDG_DATA_HOME=$work/no-data XDG_DATA_DIRS=$work/no-data
screen_width=$(xdpyinfo | awk '/dimensions:/ {sub(/x.*/, "", $2); print $2}')

answer() { xdotool windowfocus --sync "$1" key Return; }

# started FOLDER ERROR: starts the game in FOLDER, in the background, with its standard error
# as ERROR says: closed, broken (a pipe whose reader has gone), full (the pipe on descriptor
# 3, which nobody reads), or the name of a file; sets pid. It is stopped when the check ends.
started() {
    local folder=$1 error=$2 run=(env -C "$1" -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$game")
    case $error in
    closed) "${run[@]}" 2>&- & ;;
    broken) "${run[@]}" 2> >(exit 0) & ;;
    full) "${run[@]}" 2>&3 & ;;
    *) "${run[@]}" 2>"$error" & ;;
    esac
    pid=$!
    at_exit stop "$pid"
}

# refuses_and_goes_on ERROR: a game with a tags.txt, which then goes; New Game's refusal
# shows its box, OK leaves the game as it was, and Ctrl+X ends it with status 0.
refuses_and_goes_on() {
    local folder
    folder=$(mktemp -d "$work/game.XXXX")
    printf 'Abba, cab!\n' >"$folder/tags.txt"
    started "$folder" "$@"
    local window
    window=$(wait_for_window "$pid") || fail "no game window ($*)"
    rm "$folder/tags.txt"
    for round in 1 2 3; do
        xdotool windowfocus --sync "$window" key F2
        box=$(wait_for_window "$pid" "$window") || fail "no refusal box in round $round ($*)"
        answer "$box"
        if ! wait_for_windows "$pid" 1; then
            ! ended "$pid" || { wait "$pid" || status=$?; fail "the refusal ended the game ($*): status ${status:-0}"; }
            fail "the refusal box stayed after OK in round $round ($*)"
        fi
    done
    xdotool windowfocus --sync "$window" key ctrl+x
    wait_for_exit "$pid" || fail "Ctrl+X did not end the game ($*)"
    [ "$exit_status" = 0 ] || fail "Ctrl+X: status $exit_status ($*)"
}

# refuses_at_start_up ERROR: no tags.txt: the box shows, and OK ends the game with status 1.
refuses_at_start_up() {
    mkdir -p "$work/empty"
    started "$work/empty" "$@"
    box=$(wait_for_window "$pid") || fail "no refusal box at start-up ($*)"
    answer "$box"
    wait_for_exit "$pid" || fail "OK did not end the game ($*)"
    [ "$exit_status" = 1 ] || fail "the start-up refusal ended with status $exit_status ($*)"
}

# Standard error closed: without care the X connection would take its number.
refuses_at_start_up closed
XDG_RUNTIME_DIR='' refuses_at_start_up closed # Qt warns of the runtime folder on its way
refuses_and_goes_on closed
echo "standard error closed: the boxes show, the game goes on after a refusal"

# A pipe whose reader has gone.
refuses_at_start_up broken
refuses_and_goes_on broken
echo "standard error a pipe nobody reads any more: the same"

# A pipe that nobody reads, full before the game writes a byte to it.
mkfifo "$work/full"
exec 3<>"$work/full"
head -c 65536 /dev/zero >&3
refuses_and_goes_on full
folder=$(mktemp -d "$work/game.XXXX")
printf 'Abba, cab!\n' >"$folder/tags.txt"
started "$folder" full
window=$(wait_for_window "$pid") || fail "no game window with a full pipe"
rm "$folder/tags.txt"
xdotool windowfocus --sync "$window" key F2
wait_for_window "$pid" "$window" >/dev/null || fail "no refusal box with a full pipe"
kill -TERM "$pid"
wait_for_exit "$pid" || fail "SIGTERM was not answered with a full pipe"
# What a library writes (fontconfig's warnings, here) waits no more than the game's own lines.
folder=$(mktemp -d "$work/game.XXXX")
printf 'Abba, cab!\n' >"$folder/tags.txt"
FONTCONFIG_FILE=/nonexistent started "$folder" full
wait_for_window "$pid" >/dev/null || fail "a library's warning to a full pipe kept the game from starting"
kill -TERM "$pid"
wait_for_exit "$pid" || fail "SIGTERM was not answered with a library's warning in a full pipe"
exec 3>&-
echo "standard error a full pipe: the same, and SIGTERM is answered, and a library's warnings wait neither"

# A "regular file" whose reading would wait for ever: the kernel's log.
if [ "$(id -u)" = 0 ] && [ -r /proc/kmsg ]; then
    mkdir "$work/kmsg"
    ln -s /proc/kmsg "$work/kmsg/tags.txt"
    started "$work/kmsg" "$work/kmsg.log"
    # Whatever the log holds now, New Game ends: a refusal, or a game on what it gave.
    wait_for_window "$pid" >/dev/null || { cat "$work/kmsg.log"; fail "New Game on /proc/kmsg did not end"; }
    kill -TERM "$pid"
    wait_for_exit "$pid" || fail "SIGTERM was not answered on /proc/kmsg"
    echo "tags.txt a link to /proc/kmsg: the reading ends ($(head -c 100 "$work/kmsg.log")), SIGTERM is answered"
else
    echo "skipped: tags.txt a link to /proc/kmsg, which only root may read"
fi

# Terminal escapes in a folder's name: clear the screen, set the title, ring, break the line.
name=$'folder\e[2J\e]0;owned\a\nsecond line'
mkdir "$work/$name"
started "$work/$name" "$work/escapes.log"
box=$(wait_for_window "$pid") || fail "no refusal box in the folder with escapes"
answer "$box"
wait_for_exit "$pid" || fail "OK did not end the game"
[ "$(wc -l <"$work/escapes.log")" = 1 ] || { cat -A "$work/escapes.log"; fail "not one line"; }
! grep -q $'[\e\a]' "$work/escapes.log" || { cat -A "$work/escapes.log"; fail "escapes reached standard error"; }
grep -qF 'folder\x1b[2J\x1b]0;owned\x07\nsecond line' "$work/escapes.log" ||
    { cat -A "$work/escapes.log"; fail "the folder's name is not shown escaped"; }
echo "a folder named with escapes: $(head -c 90 "$work/escapes.log")..."

# A path far wider than the screen, in the refusal's box.
mkdir -p "$work/short"
started "$work/short" /dev/null
box=$(wait_for_window "$pid") || fail "no refusal box"
short_height=$(xwininfo -id "$box" | awk '/Height:/ {print $2}')
answer "$box"
wait_for_exit "$pid" || true
long=$work
for letter in a b c d e f g h; do long=$long/$(printf "$letter%.0s" $(seq 120)); done
mkdir -p "$long"
started "$long" /dev/null
box=$(wait_for_window "$pid") || fail "no refusal box for the long path"
width=$(xwininfo -id "$box" | awk '/Width:/ {print $2}')
height=$(xwininfo -id "$box" | awk '/Height:/ {print $2}')
answer "$box"
wait_for_exit "$pid" || true
[ "$width" -le "$screen_width" ] || fail "the box is $width pixels wide on a screen of $screen_width"
[ "$height" -gt "$short_height" ] || fail "the long path is not broken onto more lines: $height high"
echo "a path of $(wc -c <<<"$long") bytes: a box of $width x $height on a screen $screen_width wide"

# A search path of 5,000 folders: the box names three and says how many more, stays on the
# screen, and standard error keeps the line's end.
screen_height=$(xdpyinfo | awk '/dimensions:/ {sub(/.*x/, "", $2); print $2}')
folders=$(printf "/profile-%d:" $(seq 5000)) # short, as an environment string has 128 KiB at most
XDG_DATA_DIRS=${folders%:} started "$work/short" "$work/folders.log"
box=$(wait_for_window "$pid") || fail "no refusal box for a long search path"
height=$(xwininfo -id "$box" | awk '/Height:/ {print $2}')
answer "$box"
wait_for_exit "$pid" || fail "OK did not end the game"
[ "$height" -le "$screen_height" ] || fail "the box is $height pixels high on a screen of $screen_height"
grep -qE ', /profile-1/glorvane, /profile-2/glorvane or 4998 other folders\.$' "$work/folders.log" ||
    { cat "$work/folders.log"; fail "standard error does not end with how many more folders"; }
echo "a search path of 5,000 folders: a box $height high on a screen $screen_height high; $(grep -o '[^,]*$' "$work/folders.log")"
# A user data folder of 6,000 letters, shown whole: the text scrolls in a box on the screen.
XDG_DATA_HOME=/$(printf 'x%.0s' $(seq 6000)) started "$work/short" /dev/null
box=$(wait_for_window "$pid") || fail "no refusal box for a long data folder"
height=$(xwininfo -id "$box" | awk '/Height:/ {print $2}')
answer "$box"
wait_for_exit "$pid" || fail "OK did not end the game"
[ "$height" -le "$screen_height" ] || fail "the box is $height pixels high on a screen of $screen_height"
echo "a data folder of 6,000 letters: a box $height high on a screen $screen_height high"

# A small stack: a soft limit is raised, and the game plays; a hard one, below what the game
# needs, is refused with a line that says so, before anything could fail for want of it.
mkdir "$work/stack"
printf 'Abba, cab!\n' >"$work/stack/tags.txt"
spawn pid "$work/stack.log" env -C "$work/stack" prlimit --stack=65536: "$game" # as ulimit -S -s 64
window=$(wait_for_window "$pid") || { cat "$work/stack.log"; fail "no game window on a soft stack limit of 64 KiB"; }
xdotool windowfocus --sync "$window" key F2 type b
! wait_until 1 ended "$pid" || { cat "$work/stack.log"; fail "the game ended on a soft stack limit of 64 KiB"; }
kill -TERM "$pid"
wait_for_exit "$pid" || fail "SIGTERM did not end the game"
spawn pid "$work/stack.log" env -C "$work/stack" prlimit --stack=131072 "$game" # as ulimit -s 128
wait_for_exit "$pid" || fail "a hard stack limit of 128 KiB did not end the start-up"
[ "$exit_status" = 1 ] || { cat "$work/stack.log"; fail "a hard stack limit of 128 KiB: status $exit_status"; }
grep -qx 'glorvane: the stack is limited to 128 KiB (ulimit -s), and the game needs 512 KiB.' "$work/stack.log" ||
    { cat "$work/stack.log"; fail "standard error does not say why on a hard stack limit"; }
echo "a stack of 64 KiB (soft): the game plays; of 128 KiB (hard): $(cat "$work/stack.log"), status 1"

# A start that is stuck in the C library, which opens the FIFO that TZ names and waits for a
# writer that never comes: the signal's handler ends it, as the event loop cannot answer.
mkfifo "$work/tz"
mkdir "$work/stuck"
printf 'Abba, cab!\n' >"$work/stuck/tags.txt"
spawn pid "$work/stuck.log" env -C "$work/stuck" TZ="$work/tz" "$game"
in_fifo() { grep -qx wait_for_partner "/proc/$pid/wchan"; }
wait_until 10 in_fifo || fail "the game did not wait on the FIFO that TZ names"
kill -TERM "$pid"
wait_for_exit "$pid" 3 || fail "SIGTERM did not end a start stuck in localtime"
[ "$exit_status" = 143 ] || fail "SIGTERM ended a stuck start with status $exit_status"
echo "a start stuck in localtime on a FIFO: SIGTERM ends it, status $exit_status"

# Started as nohup starts it, with SIGHUP ignored: the end of the terminal does not end the game.
mkdir "$work/nohup"
printf 'Abba, cab!\n' >"$work/nohup/tags.txt"
spawn pid "$work/nohup.log" env -C "$work/nohup" --ignore-signal=HUP "$game"
window=$(wait_for_window "$pid") || { cat "$work/nohup.log"; fail "no game window"; }
kill -HUP "$pid"
! wait_until 2 ended "$pid" || fail "SIGHUP ended a game that was started with it ignored"
kill -TERM "$pid"
wait_for_exit "$pid" || fail "SIGTERM did not end the game"
[ "$exit_status" = 143 ] || fail "SIGTERM: status $exit_status"
echo "SIGHUP ignored at the start: the game lives through it, and SIGTERM ends it (status 143)"

# An X server that gives no answer (stopped): Qt would wait in XOpenDisplay for ever. The game
# says why, and ends with status 1, as there is no Wayland compositor either.
display=$DISPLAY
start_xvfb
frozen=$DISPLAY
DISPLAY=$display
# shellcheck disable=SC2154 # start_xvfb sets it
kill -STOP "$xvfb_pid"
at_exit kill -CONT "$xvfb_pid"
mkdir "$work/frozen"
printf 'Abba, cab!\n' >"$work/frozen/tags.txt"
spawn pid "$work/frozen.log" env -C "$work/frozen" -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY \
    -u DBUS_SESSION_BUS_ADDRESS DISPLAY="$frozen" "$game"
wait_for_exit "$pid" 30 || { cat "$work/frozen.log"; fail "the game waited on an X server that gives no answer"; }
[ "$exit_status" = 1 ] || { cat "$work/frozen.log"; fail "an X server that gives no answer: status $exit_status"; }
if [ "$(grep -c . "$work/frozen.log")" != 1 ] ||
    ! grep -qxE "glorvane: the X server on $frozen gave no answer within [0-9]+ ms\. There is no Wayland display to run on instead\." "$work/frozen.log"; then
    cat "$work/frozen.log"
    fail "not the one line that says why"
fi
echo "an X server that gives no answer: $(cat "$work/frozen.log"), status 1"

# A session bus that gives no answer: Qt would wait for it for ever before the window shows. The
# game says so and plays without it, whether the bus is named or found in the runtime folder.
mkdir "$work/bus-game"
printf 'Abba, cab!\n' >"$work/bus-game/tags.txt"
# bus_silent_game LOG ENV...: the game, with ENV, shows its window and says, on one line, that the
# bus gave no answer; SIGTERM then ends it, by that signal (status 143).
bus_silent_game() {
    local log=$1
    shift
    spawn pid "$log" env -C "$work/bus-game" -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$@" "$game"
    wait_for_window "$pid" >/dev/null || { cat "$log"; fail "no game window beside a session bus that gives no answer ($*)"; }
    if [ "$(grep -c . "$log")" != 1 ] ||
        ! grep -qxE "glorvane: the session bus at unix:path=.*/bus gave no answer within [0-9]+ ms\. The game runs without it, and so without the global menu and without accessibility\." "$log"; then
        cat "$log"
        fail "not the one line that says why ($*)"
    fi
    kill -TERM "$pid"
    wait_for_exit "$pid" || fail "SIGTERM did not end the game ($*)"
    [ "$exit_status" = 143 ] || fail "SIGTERM: status $exit_status ($*)"
}
bus_runtime=$(mktemp -d "$work/bus-runtime.XXXX")
spawn bus_pid "$work/stopped-bus.log" dbus-daemon --session --nofork --nopidfile \
    --address="unix:path=$bus_runtime/bus"
wait_until 10 test -S "$bus_runtime/bus" || { cat "$work/stopped-bus.log"; fail "no session bus"; }
# shellcheck disable=SC2154 # spawn sets it
kill -STOP "$bus_pid"
at_exit kill -CONT "$bus_pid"
bus_silent_game "$work/bus-stopped.log" XDG_RUNTIME_DIR="$bus_runtime" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$bus_runtime/bus"
echo "a stopped session bus: the game plays; $(cat "$work/bus-stopped.log")"
bus_runtime=$(mktemp -d "$work/bus-runtime.XXXX")
python3 -c 'import socket, sys, time
listening = socket.socket(socket.AF_UNIX)
listening.bind(sys.argv[1])
listening.listen(8)
time.sleep(3600)' "$bus_runtime/bus" &
at_exit stop "$!"
wait_until 10 test -S "$bus_runtime/bus" || fail "no socket that never accepts"
bus_silent_game "$work/bus-socket.log" -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$bus_runtime"
echo "a socket in the runtime folder that never accepts: the game plays; $(cat "$work/bus-socket.log")"

# No session bus: D-Bus would start one for the game through the X server (autolaunch, where
# dbus-x11 is installed), and the accessibility bus on it, which all outlive the game. Nothing
# started with the game's runtime folder in its environment may be left once it has ended.
mkdir "$work/no-bus"
printf 'Abba, cab!\n' >"$work/no-bus/tags.txt"
bus_runtime=$(mktemp -d "$work/bus-runtime.XXXX")
spawn pid "$work/no-bus.log" env -C "$work/no-bus" -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY \
    -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$bus_runtime" "$game"
wait_for_window "$pid" >/dev/null || { cat "$work/no-bus.log"; fail "no game window without a session bus"; }
kill -TERM "$pid"
wait_for_exit "$pid" || fail "SIGTERM did not end the game without a session bus"
[ "$exit_status" = 143 ] || fail "SIGTERM without a session bus: status $exit_status"
[ ! -s "$work/no-bus.log" ] || { cat "$work/no-bus.log"; fail "the game said something without a session bus"; }
left=$(grep -lzx "XDG_RUNTIME_DIR=$bus_runtime" /proc/[0-9]*/environ 2>/dev/null |
    sed 's|^/proc/\([0-9]*\)/environ$|\1|' | paste -sd, -) || true
[ -z "$left" ] || fail "left behind by a game without a session bus: $(ps -o pid=,args= -p "$left")"
if command -v dbus-launch >/dev/null; then
    echo "no session bus: nothing is left behind when the game ends"
else
    echo "no session bus: the game plays; without dbus-launch (dbus-x11) no bus could have been started for it"
fi

# The system refuses the reading its thread: at start-up, and with a game in progress. As a user
# of its own, as only such a user's count of threads can be held with prlimit --nproc.
if [ "$(id -u)" = 0 ]; then
    # A user of its own, whose count of processes no other run of this check on the machine shares.
    player=$((60000 + $$ % 5000))
    mkdir -m 755 "$work/threads"
    printf 'Abba, cab!\n' >"$work/threads/tags.txt"
    chmod 755 "$work"
    chmod 644 "$work/threads/tags.txt"
    runtime=$(mktemp -d "$work/player-runtime.XXXX")
    chown "$player:$player" "$runtime"
    as_player=(setpriv --reuid="$player" --regid="$player" --clear-groups)
    # A copy of the program that the player can reach: the build tree may be private, as a
    # folder that mktemp made is.
    cp "$game" "$work/player-glorvane"
    chmod 755 "$work/player-glorvane"
    # One thread or two: none for Qt's own, for the X connection's events or for D-Bus, without
    # which Qt gets no events or waits for ever. One line says so, and the game ends.
    for threads in 1 2; do
        spawn pid "$work/threads.log" env -C "$work/threads" -u DBUS_SESSION_BUS_ADDRESS \
            XDG_RUNTIME_DIR="$runtime" "${as_player[@]}" prlimit --nproc="$threads" \
            "$work/player-glorvane"
        wait_for_exit "$pid" || { cat "$work/threads.log"; fail "$threads threads: the start-up did not end"; }
        [ "$exit_status" = 1 ] || { cat "$work/threads.log"; fail "$threads threads: status $exit_status"; }
        grep -qx 'glorvane: the system refused Qt a thread that it cannot run without: Resource temporarily unavailable.' "$work/threads.log" ||
            { cat "$work/threads.log"; fail "$threads threads: standard error says not why"; }
    done
    # Three threads: the game's, Qt's for the X connection and for D-Bus, and none to read a tag
    # on.
    spawn pid "$work/threads.log" env -C "$work/threads" -u DBUS_SESSION_BUS_ADDRESS \
        XDG_RUNTIME_DIR="$runtime" "${as_player[@]}" prlimit --nproc=3 "$work/player-glorvane"
    box=$(wait_for_window "$pid") || { cat "$work/threads.log"; fail "no box without a thread"; }
    answer "$box"
    wait_for_exit "$pid" || fail "OK did not end a start-up without a thread"
    [ "$exit_status" = 1 ] || fail "a start-up without a thread: status $exit_status"
    grep -qx 'glorvane: A new game cannot start: Resource temporarily unavailable.' "$work/threads.log" ||
        { cat "$work/threads.log"; fail "standard error says not why"; }
    spawn pid "$work/threads.log" env -C "$work/threads" -u DBUS_SESSION_BUS_ADDRESS \
        XDG_RUNTIME_DIR="$runtime" "${as_player[@]}" "$work/player-glorvane"
    window=$(wait_for_window "$pid") || { cat "$work/threads.log"; fail "no game window"; }
    threads=$(ps -L -o lwp= -u "$player" | wc -l)
    "${as_player[@]}" prlimit --pid "$pid" --nproc="$threads:$threads"
    xdotool windowfocus --sync "$window" key F2
    box=$(wait_for_window "$pid" "$window") || fail "no refusal box for New Game without a thread"
    answer "$box"
    wait_for_windows "$pid" 1 || fail "New Game without a thread lost the game"
    kill -TERM "$pid"
    wait_for_exit "$pid" || fail "SIGTERM did not end the game"
    echo "one thread or two: none for Qt, one line and status 1; three, none to read on: at start-up the box and status 1; later New Game says why, and the game goes on"
else
    echo "skipped: no thread to read on, which needs a user of its own under prlimit (run as root)"
fi

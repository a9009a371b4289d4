#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-stalled-read.sh GAME: the real program on a tag file whose file system stops answering, as
# a network file system may (stalling-fs.py, through FUSE), on a private X server without a window
# manager, where only the game's own commands end it:
# - on New Game, while reading the file stalls, the busy cursor shows over the game, and Ctrl+X
#   ends it at once;
# - at start-up, while looking the file up stalls, the window appears under the busy cursor, and
#   the game starts in it, under the cursor of a game, once the file system answers again;
# - at start-up, while reading the file stalls, File > Exit chosen with the mouse ends it.
# A thread that waits in the kernel for the file keeps the ended process until the file system
# gives up (here, when its server ends); the status is then 0 after a game, and 1 before one.
# shellcheck disable=SC2015 # "A && B || fail": fails unless both hold, as meant
set -euo pipefail
game=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../common/checks.sh
. "$here/../common/checks.sh"
# Where the machine gives no FUSE (a container without /dev/fuse), there is nothing to check with.
if ! [ -c /dev/fuse ] || ! [ -w /dev/fuse ]; then
    echo "no FUSE here (/dev/fuse): skipped"
    exit 77
fi
start_xvfb
fs_pid='' hold=''

# start_stalling NAME TAG: the stalling file system of one tags.txt, the line TAG, mounted at
# work/NAME/data/glorvane, a data folder; its hold file is `hold`, and fs_pid its server.
start_stalling() {
    local name=$1 folder=$work/$1
    mkdir -p "$folder/data/glorvane" "$folder/play"
    printf '%s\n' "$2" >"$folder/content"
    hold=$folder/hold
    spawn fs_pid "$folder/fs.log" "$here/stalling-fs.py" "$folder/data/glorvane" "$folder/content" "$hold"
    at_exit fusermount3 -u -z "$folder/data/glorvane"
    wait_until 10 grep -qx mounted "$folder/fs.log" || { cat "$folder/fs.log"; fail "the file system did not mount"; }
}

# run_stalled NAME: the game in work/NAME/play with the stalling file system's data folder, as a
# desktop starts it; sets pid and log. When the check ends, the file system's server ends first,
# so that no thread of the game is left waiting on it.
run_stalled() {
    log=$work/$1.log
    spawn pid "$log" env -C "$work/$1/play" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        XDG_DATA_HOME="$work/$1/data" XDG_DATA_DIRS="$work/none" "$game"
    at_exit stop "$fs_pid" # set by start_stalling
}

# cursor_over WINDOW: the cursor shown with the pointer in the middle of the window, once the X
# server has it there.
cursor_over() {
    local x y w h
    read -r x y w h <<<"$(geometry "$1")"
    x=$((x + w / 2)) y=$((y + h / 2))
    [ "$(xdotool getmouselocation | cut -d' ' -f1-2)" = "x:$x y:$y" ] ||
        xdotool mousemove --sync "$x" "$y"
    "$here/cursor-shown.py"
}
cursor_is_not() { [ "$(cursor_over "$1")" != "$2" ]; }
cursor_is() { [ "$(cursor_over "$1")" = "$2" ]; }

# gone: the game has no window shown and its main thread has ended.
gone() { [ -z "$(windows_of "$pid")" ] && ended "$pid"; }

# release_and_reap STATUS: ends the file system's server, which lets a thread waiting on it go, and
# then the game must end with STATUS.
release_and_reap() {
    stop "$fs_pid"
    wait_for_exit "$pid" || fail "the game did not end once the file system gave up"
    [ "$exit_status" = "$1" ] || { cat "$log"; fail "the game ended with status $exit_status, not $1"; }
}

# New Game while reading the file stalls, and Ctrl+X.
start_stalling newgame 'Abba, cab!'
run_stalled newgame
window=$(wait_for_window "$pid") || { cat "$log"; fail "no game window"; }
[ "$(geometry "$window" | cut -d' ' -f3)" = 727 ] || fail "not the game's window: $(geometry "$window")"
idle=$(cursor_over "$window") # a game's cursor: the busy cursor is animated, the game's is not
echo read >"$hold"
xdotool key F2
wait_until 10 cursor_is_not "$window" "$idle" || fail "no busy cursor while New Game's reading stalls"
busy=$(cursor_over "$window")
xdotool key ctrl+x
wait_until 10 gone || { cat "$log"; fail "Ctrl+X did not end the game while its reading stalled"; }
release_and_reap 0
echo "a stalled reading on New Game: the busy cursor ($busy, not $idle), and Ctrl+X ends the game at once, with status 0"

# Start-up while looking the file up stalls, until it answers again.
start_stalling lookup 'Abba, cab!'
echo lookup >"$hold"
run_stalled lookup
window=$(wait_for_window "$pid") || { cat "$log"; fail "no window while looking the tag file up stalls"; }
[ "$(geometry "$window" | cut -d' ' -f3)" = 727 ] || fail "not the game's window: $(geometry "$window")"
busy=$(cursor_over "$window")
[ "$busy" != "$idle" ] || fail "no busy cursor while looking the tag file up stalls"
rm "$hold"
wait_until 10 cursor_is "$window" "$idle" || fail "the busy cursor stayed after the file answered"
xdotool key ctrl+p
box=$(wait_for_window "$pid" "$window") || { cat "$log"; fail "no game started once the file answered"; }
xdotool windowfocus --sync "$box" key Return
wait_for_windows "$pid" 1 || fail "the win box stayed after Return"
xdotool key ctrl+x
wait_for_exit "$pid" || fail "Ctrl+X did not end the game"
[ "$exit_status" = 0 ] || { cat "$log"; fail "Ctrl+X ended the game with status $exit_status"; }
echo "a stalled lookup at start-up: the window under the busy cursor ($busy), and the game in it once the file answered"

# Start-up while reading the file stalls: File > Exit with the mouse.
start_stalling read 'Abba, cab!'
echo read >"$hold"
run_stalled read
window=$(wait_for_window "$pid") || { cat "$log"; fail "no window while reading the tag file stalls"; }
xdotool mousemove --window "$window" 20 9 click 1
menu=$(wait_for_window "$pid" "$window") || fail "the File menu did not open while the reading stalled"
read -r _ _ w h <<<"$(geometry "$menu")"
# Exit is the menu's last item.
xdotool mousemove --window "$menu" $((w / 2)) $((h - 8)) click 1
wait_until 10 gone || { cat "$log"; fail "File > Exit did not end the game while its reading stalled"; }
release_and_reap 1
echo "a stalled reading at start-up: File > Exit, chosen with the mouse, ends the game at once, with status 1"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-program.sh GAME: runs the real program. With no display to reach, or no such platform
# plugin as QT_QPA_PLATFORM names, it says so in one line and ends with status 1. On a private X
# server without a window manager: without a tags.txt here or in the data folders it shows only
# its message box, says the same on standard error and, after OK, ends with a non-zero status;
# with one only in the user's data folder it plays that; with one here it shows the fixed
# 727-pixel-wide window with the game's class and icon, takes the keyboard without a click, and
# its win box stands over it, transient for it; Ctrl+X ends it with status 0; SIGTERM, as at the
# end of a session, closes the window and ends it by that signal, as the shell sees (143).
# shellcheck disable=SC2015 # "A && B || fail": fails unless both hold, as meant
set -euo pipefail
game=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../common/checks.sh
. "$here/../common/checks.sh"
start_xvfb

# run_here FOLDER [ENV...]: the game in FOLDER (of work), in the background, as a desktop starts
# it: DISPLAY as this check's, no Wayland; sets pid and log.
run_here() {
    local folder=$1
    shift
    log=$work/$folder.log
    spawn pid "$log" env -C "$work/$folder" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$game"
}

width_of() { geometry "$1" | cut -d' ' -f3; }

# No display at all, a dead X server, a Wayland socket that is not there; and no display in the
# C locale, as a system without one gives it, where Qt 6.8 has a notice of its own.
mkdir "$work/nowhere"
printf 'Abba, cab!\n' >"$work/nowhere/tags.txt"
for display in "" "DISPLAY=:9999" "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=no-such-socket" LC_ALL=C; do
    status=0
    # shellcheck disable=SC2086 # $display is none, one or two NAME=VALUE words
    env -C "$work/nowhere" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        XDG_RUNTIME_DIR="$work" $display "$game" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" = 1 ] || fail "with ${display:-no display}: status $status"
    [ ! -s "$work/out" ] || fail "with ${display:-no display}, it wrote to standard output"
    [ "$(wc -l <"$work/err")" = 1 ] && grep -q '^Glorvane needs a graphical desktop' "$work/err" ||
        { cat "$work/err"; fail "with ${display:-no display}, not the one line"; }
done
echo "without a display: one line, $(head -c 60 "$work/err")..., and status 1"

# A platform plugin that is not there is no missing display: the line says so, with the ones that
# are.
status=0
env -C "$work/nowhere" QT_QPA_PLATFORM=bogus "$game" >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 1 ] || fail "with a plugin that is not there: status $status"
[ "$(wc -l <"$work/err")" = 1 ] &&
    grep -q '^Glorvane cannot start: Qt has no platform plugin "bogus"; the platform plugins installed are: .*xcb' "$work/err" ||
    { cat "$work/err"; fail "with a plugin that is not there, not the one line"; }
echo "with a plugin that is not there: $(cat "$work/err")"

# No tags.txt here, nor in the data folders.
mkdir "$work/empty"
export XDG_DATA_HOME=$work/user XDG_DATA_DIRS=$work/system
run_here empty
box=$(wait_for_window "$pid") || { cat "$log"; fail "no message box without tags.txt"; }
[ "$(width_of "$box")" != 727 ] || fail "the game window appeared without tags.txt"
[ "$(windows_of "$pid" | wc -l)" = 1 ] || fail "more than the message box"
xdotool windowfocus --sync "$box" key Return
wait_for_exit "$pid" || fail "the program did not end after OK"
[ "$exit_status" != 0 ] || fail "the program ended with status 0 without tags.txt"
said="glorvane: Cannot read the tag file $work/empty/tags.txt: No such file or directory; nor is there one in $work/user/glorvane or $work/system/glorvane."
grep -qxF "$said" "$log" || { cat "$log"; fail "standard error lacks: $said"; }
echo "without tags.txt: a message box, the same words on standard error, then exit status $exit_status"

# No tags.txt here, but one in the user's data folder: the game plays it.
mkdir -p "$work/user/glorvane"
printf 'Abba, cab!\n' >"$work/user/glorvane/tags.txt"
run_here empty
window=$(wait_for_window "$pid") || { cat "$log"; fail "no game on the user's tags"; }
[ "$(width_of "$window")" = 727 ] || { cat "$log"; fail "no game window on the user's tags"; }
kill -TERM "$pid"
wait_for_exit "$pid" || fail "SIGTERM did not end the program"
echo "with tags.txt only in the user's data folder: the game plays it"

mkdir "$work/game"
printf 'Abba, cab!\n' >"$work/game/tags.txt"
run_here game
window=$(wait_for_window "$pid") || { cat "$log"; fail "no game window"; }
[ "$(width_of "$window")" = 727 ] || fail "the window is $(width_of "$window") pixels wide"
[ "$(xdotool getwindowname "$window")" = Glorvane ] || fail "the caption is not Glorvane"
# The class that the desktop entry names, and the game's own icon at the sizes built in.
class=$(xprop -id "$window" WM_CLASS)
[ "$class" = 'WM_CLASS(STRING) = "glorvane", "org.glorvane.glorvane"' ] || fail "$class"
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ' || true)
[ "$icons" = "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) " ] ||
    fail "the window's icons are: $icons"
# Without a window manager the keyboard goes where the window system is told to put it: the
# window asks for it, so that keys work with the pointer anywhere, before any click.
xdotool mousemove 1000 700
focused() { [ "$(xdotool getwindowfocus)" = "$window" ]; }
wait_until 5 focused || fail "the window has not the keyboard: $(xdotool getwindowfocus) has it"
xdotool key ctrl+p
box=$(wait_for_window "$pid" "$window") || fail "Ctrl+P, with the pointer away, showed no win box"
# The win box stands over the window: transient for it, and placed over it.
[ "$(xprop -id "$box" WM_TRANSIENT_FOR)" = "WM_TRANSIENT_FOR(WINDOW): window id # $(printf '0x%x' "$window")" ] ||
    fail "the win box is not transient for the window: $(xprop -id "$box" WM_TRANSIENT_FOR)"
over "$box" "$window" || fail "the win box ($(geometry "$box")) is not over the window"
xdotool windowfocus --sync "$box" key Return
wait_for_windows "$pid" 1 || fail "the win box stayed after Return"
# And again once the box has gone, where the keyboard would fall to the pointer's window.
wait_until 5 focused || fail "after the box, the window has not the keyboard: $(xdotool getwindowfocus) has it"
xdotool key ctrl+x
wait_for_exit "$pid" || fail "Ctrl+X did not end the program"
[ "$exit_status" = 0 ] || { cat "$log"; fail "Ctrl+X ended the program with status $exit_status"; }
echo "with tags.txt: the 727-pixel window, its class and icons, the keyboard without a click and after the box, the win box over it, and Ctrl+X ends it with status 0"

# However the program was started, its window has the game's class: argv[0] empty, a bare "/",
# and no arguments at all (argc 0, which only execve gives).
for started in empty slash none; do
    # shellcheck disable=SC2016 # the inner shell's and python's own arguments
    case $started in
    empty) spawn pid "$work/class.log" bash -c 'cd "$1" && exec -a "" "$2"' - "$work/game" "$game" ;;
    slash) spawn pid "$work/class.log" bash -c 'cd "$1" && exec -a / "$2"' - "$work/game" "$game" ;;
    none) spawn pid "$work/class.log" env -C "$work/game" python3 -c \
        'import ctypes, sys; ctypes.CDLL(None).execv(sys.argv[1].encode(), (ctypes.c_char_p * 1)())' "$game" ;;
    esac
    window=$(wait_for_window "$pid") || { cat "$work/class.log"; fail "no game window with argv[0] $started"; }
    class=$(xprop -id "$window" WM_CLASS)
    [ "$class" = 'WM_CLASS(STRING) = "glorvane", "org.glorvane.glorvane"' ] ||
        fail "with argv[0] $started: $class"
    stop "$pid"
done
echo "with argv[0] empty, \"/\" and none: the same class"

# A tag without letters is won at once: the win box before the window, which opens after OK.
mkdir "$work/won"
printf '1, 2, 3!\n' >"$work/won/tags.txt"
run_here won
box=$(wait_for_window "$pid") || { cat "$log"; fail "no win box at start-up"; }
[ "$(width_of "$box")" != 727 ] || fail "the window opened before its win box"
xdotool windowfocus --sync "$box" key Return
game_window_shown() {
    local shown
    shown=$(windows_of "$pid" | head -n 1) && [ -n "$shown" ] && [ "$(width_of "$shown")" = 727 ]
}
wait_until 10 game_window_shown || { cat "$log"; fail "no window after the win box"; }
kill -TERM "$pid"
wait_for_exit "$pid" || fail "SIGTERM did not end the program"
echo "a tag without letters: the win box, then, after OK, the window"

run_here game
wait_for_window "$pid" >/dev/null || { cat "$log"; fail "no game window"; }
kill -TERM "$pid"
wait_for_exit "$pid" || fail "SIGTERM did not end the program"
[ "$exit_status" = 143 ] || fail "SIGTERM ended the program with status $exit_status"
echo "SIGTERM closes the window and ends the program by that signal (status 143)"

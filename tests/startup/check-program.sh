#!/usr/bin/env bash
# check-program.sh GAME: runs the real program on a private X server. Without a tags.txt it
# shows only its message box and, after OK, ends with a non-zero status. With one it shows the
# fixed 727-pixel-wide window, and Ctrl+X ends it with status 0.
set -euo pipefail
game=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
. "$here/../common/xvfb.sh"
start_xvfb "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

width_of() { xwininfo -id "$1" | awk '/Width:/ {print $2}'; }

mkdir "$work/empty"
(cd "$work/empty" && exec "$game") >"$work/empty.log" 2>&1 &
pid=$!
box=$(wait_for_window "$pid") || { cat "$work/empty.log"; fail "no message box without tags.txt"; }
[ "$(width_of "$box")" != 727 ] || fail "the game window appeared without tags.txt"
[ "$(xdotool search --onlyvisible --pid "$pid" | wc -l)" = 1 ] || fail "more than the message box"
xdotool windowfocus --sync "$box" key Return
wait_for_exit "$pid" || fail "the program did not end after OK"
[ "$exit_status" != 0 ] || fail "the program ended with status 0 without tags.txt"
echo "without tags.txt: a message box, then exit status $exit_status"

mkdir "$work/game"
printf 'Abba, cab!\n' >"$work/game/tags.txt"
(cd "$work/game" && exec "$game") >"$work/game.log" 2>&1 &
pid=$!
window=$(wait_for_window "$pid") || { cat "$work/game.log"; fail "no game window"; }
[ "$(width_of "$window")" = 727 ] || fail "the window is $(width_of "$window") pixels wide"
[ "$(xdotool getwindowname "$window")" = Glorvane ] || fail "the caption is not Glorvane"
xdotool windowfocus --sync "$window" key ctrl+x
wait_for_exit "$pid" || fail "Ctrl+X did not end the program"
[ "$exit_status" = 0 ] || { cat "$work/game.log"; fail "Ctrl+X ended the program with status $exit_status"; }
echo "with tags.txt: the 727-pixel window, and Ctrl+X ends it with status 0"

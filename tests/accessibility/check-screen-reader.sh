#!/usr/bin/env bash
# check-screen-reader.sh GAME: runs the game on a private X server and session bus with
# accessibility on, types a letter, and reads the board through AT-SPI as a screen reader does.
set -euo pipefail
game=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
printf 'Abba, cab!\n' >"$work/tags.txt"
# shellcheck source=../common/checks.sh
. "$here/../common/checks.sh"
# shellcheck source=../common/xvfb.sh
. "$here/../common/xvfb.sh"
start_xvfb "$work"

export game work here
# shellcheck disable=SC2016 # the script is the inner shell's, which expands it
dbus-run-session -- bash -c '
    set -euo pipefail
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus=$!
    (cd "$work" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb exec "$game") \
        >"$work/game.log" 2>&1 &
    pid=$!
    trap "kill $pid $bus 2>/dev/null" EXIT
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name "^Glorvane\$" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { cat "$work/game.log"; echo "the game showed no window" >&2; exit 1; }
    xdotool windowfocus --sync "$window"
    sleep 0.3
    xdotool key --delay 50 a
    sleep 0.3
    /usr/bin/python3 "$here/read-board.py" org.glorvane.glorvane
' 2> >(grep -v -e "Failed to set fd limit" >&2)

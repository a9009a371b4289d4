#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-screen-reader.sh GAME: runs the game on a private X server and session bus with
# accessibility on, types a letter, and reads the board through AT-SPI as a screen reader does.
set -euo pipefail
game=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../common/checks.sh
. "$here/../common/checks.sh"
start_xvfb

# A session bus of its own, and the accessibility bus on it.
DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus
export DBUS_SESSION_BUS_ADDRESS
spawn bus_pid "$work/bus.log" dbus-daemon --session --nofork --nopidfile \
    --address="$DBUS_SESSION_BUS_ADDRESS"
wait_until 10 test -S "$work/bus" || { cat "$work/bus.log"; fail "no session bus"; }
spawn atspi_pid "$work/atspi.log" /usr/libexec/at-spi-bus-launcher --launch-immediately

start_game game 'Abba, cab!' DISPLAY="$DISPLAY" DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
window=$(wait_for_window "$pid") || { tail -n 30 "$log"; fail "the game showed no window"; }
xdotool windowfocus --sync "$window" key a
# Reads until the board reads as expected, or reports the differences.
/usr/bin/python3 "$here/read-board.py" org.glorvane.glorvane

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-screens-and-limits.sh GAME: the real program under screens, settings and limits that it
# cannot play under, or only once it has raised them. Each time it plays, its win box drawn, or
# it ends at once with one line on standard error that says why, and status 1: never a core, nor
# a process without a usable window.
#
#   Qt's scale settings           QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI outside
#                                 what the game can be drawn at (on an X server without a window
#                                 manager) are refused; 2 plays
# shellcheck disable=SC2015 # "A && B || fail": fails unless both hold, as meant
set -euo pipefail
game=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../common/checks.sh
. "$here/../common/checks.sh"
start_xvfb

mkdir "$work/game"
printf 'Abba, cab!\n' >"$work/game/tags.txt"

# The game in work/game, with the environment ENV (env's NAME=VALUE and -u NAME) and none of this
# shell's Qt settings, or under a COMMAND that runs it (prlimit, setpriv); sets pid and log.
# run_game [ENV...] [--] [COMMAND...]
run_game() {
    local settings=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do settings+=("$1"); shift; done
    [ $# -eq 0 ] || shift
    log=$work/game.log
    spawn pid "$log" env -C "$work/game" -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR \
        -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI "${settings[@]}" "$@" "$game"
}

# refused WHAT LINE: the game that run_game started ends within twenty seconds with status 1,
# and its standard error is one line, LINE (an extended regular expression).
refused() {
    wait_for_exit "$pid" || { cat "$log"; fail "$1: the game did not end"; }
    [ "$exit_status" = 1 ] || { cat "$log"; fail "$1: status $exit_status"; }
    [ "$(wc -l <"$log")" = 1 ] && grep -qxE "$2" "$log" || { cat "$log"; fail "$1: not the one line"; }
    echo "$1: $(cat "$log"), status 1"
}

# plays WHAT: the game that run_game started shows its window, and its win box (Ctrl+P) is
# drawn over it; then SIGTERM ends it with status 0.
plays() {
    local window box
    window=$(wait_for_window "$pid") || { cat "$log"; fail "$1: no game window"; }
    xdotool windowfocus --sync "$window" key ctrl+p
    box=$(wait_for_window "$pid" "$window") || { cat "$log"; fail "$1: no win box"; }
    wait_until 5 light_at "$box" 2 2 || { cat "$log"; fail "$1: the win box is not drawn"; }
    kill -TERM "$pid"
    wait_for_exit "$pid" || fail "$1: SIGTERM did not end the game"
    [ "$exit_status" = 0 ] || { cat "$log"; fail "$1: SIGTERM, status $exit_status"; }
    echo "$1: the game plays, its win box drawn"
}

# Qt's scale settings, on an X server without a window manager, where Qt takes them as they are.
for setting in QT_SCALE_FACTOR=-1 QT_SCALE_FACTOR=-2 QT_SCALE_FACTOR=0 QT_SCALE_FACTOR=nan \
    QT_SCALE_FACTOR=inf QT_SCALE_FACTOR=1e9 QT_SCREEN_SCALE_FACTORS=1e308 QT_FONT_DPI=99999999; do
    run_game "$setting"
    refused "$setting" "glorvane: the game cannot be drawn at $setting; it takes a (scale factor|font DPI) from [0-9.]+ to [0-9]+\."
done
run_game QT_SCALE_FACTOR=2
plays QT_SCALE_FACTOR=2

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cold-start.sh GAME [SCALE] [RUNS]: how much later the game's first window appears on weston with
# XWayland (at SCALE, default 1) when weston's XWayland is not running yet, as for the first X
# client of a session, than when it is already running. Each run starts a fresh weston, once cold
# and once warm (its XWayland started and answering before the game), RUNS pairs in all (default
# 10). Each run prints the platform plugin that the game used (xcb: XWayland; wayland: native)
# and the time from its start to its first window: its X window shown, or its first buffer
# attached on Wayland. Then the medians and their ratio. A benchmark, not a test.
set -euo pipefail
game=$(readlink -f "$1") scale=${2:-1} runs=${3:-10}
export game # for start_game
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/common/checks.sh
. "$here/../tests/common/checks.sh"

now() { echo $((${EPOCHREALTIME/./} / 1000)); }

# first_window START: sets road and ms, the milliseconds from START to the game's first window.
first_window() {
    local start=$1
    while :; do
        if grep -q 'platforms/libqxcb.so" loaded library' "$log"; then
            road=xcb
            DISPLAY=$weston_display window_named Glorvane >/dev/null && break
        elif grep -qE 'platforms/libqwayland[^"]*" loaded library' "$log"; then
            road=wayland
            on_qts_wayland | grep -qE 'wl_surface[@#][0-9]+\.attach\(wl_buffer' && break
        fi
        ended "$pid" && { tail -n 20 "$log" >&2; fail "the game ended"; }
        sleep 0.002
    done
    ms=$(($(now) - start))
}

one() {
    local kind=$1 start socket=bench-$1-$RANDOM
    start_weston "$socket" --xwayland --scale="$scale"
    if [ "$kind" = warm ]; then
        DISPLAY=$weston_display xdpyinfo >/dev/null || fail "weston's XWayland did not answer"
    fi
    start=$(now)
    start_game "$kind" 'Abba, cab!' DISPLAY="$weston_display" WAYLAND_DISPLAY="$socket"
    first_window "$start"
    stop "$pid"
    stop "$weston_pid"
}

cold=() warm=() road='' ms=''
for i in $(seq "$runs"); do
    one cold
    cold+=("$ms")
    echo "run $i cold: $road, $ms ms"
    one warm
    warm+=("$ms")
    echo "run $i warm: $road, $ms ms"
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
range() { printf '%s\n' "$@" | sort -n | sed -n '1p;$p' | paste -sd-; }
cm=$(median "${cold[@]}") wm=$(median "${warm[@]}")
echo "scale $scale, $runs pairs: cold $cm ms ($(range "${cold[@]}")), warm $wm ms ($(range "${warm[@]}")), cold/warm $(awk -v c="$cm" -v w="$wm" 'BEGIN { printf "%.2f", c / w }')"

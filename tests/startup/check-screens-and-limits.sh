#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-screens-and-limits.sh GAME: the real program under screens, settings and limits that it
# cannot play under, or only once it has raised them. Each time it plays, its win box drawn, or
# it ends at once with one line on standard error that says why, and status 1: never a core, nor
# a process without a usable window.
#
#   an X screen of 8-bit colour  refused (Qt's X11 plugin cannot draw there, and crashed); 16
#                                 bits plays
#   linuxfb without a frame       ends at once, Qt's words on the frame buffer, then the game's
#   buffer                        line: no display
#   a Wayland shell that Qt has   QT_WAYLAND_SHELL_INTEGRATION=garbage on weston: Qt's word on the
#   not                           shell, then the game's line
#   Qt's scale settings           QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI outside
#                                 what the game can be drawn at (on an X server without a window
#                                 manager) are refused; 2 plays
#   few files (prlimit --nofile)  a soft limit of 4 or 10 is raised, and the game plays; a hard one
#                                 below 64 is refused (from 8 under the sanitizers, which need a
#                                 pipe of their own)
#   little memory (prlimit --as,  an address space below 1 GiB, or a data segment below 256 MiB,
#   --data)                       soft or hard, is refused before anything can fail for want of
#                                 it (skipped under AddressSanitizer, which reserves terabytes)
#   no XDG_RUNTIME_DIR            in German, the refusal of a missing tag file is the one line;
#                                 no runtime folder is left in the temporary folder
#
# The limits are a player's: as root, the check sets them for a user of its own, whom they hold
# as they hold a player (root may raise a hard limit).
# shellcheck disable=SC2015 # "A && B || fail": fails unless both hold, as meant
set -euo pipefail
game=$(readlink -f "$1")
# No descriptor that the check was given (CTest leaves some open) counts against the game's limit.
for fd in /proc/self/fd/*; do
    fd=${fd##*/}
    ((fd <= 2)) || eval "exec $fd>&-" 2>/dev/null || true
done
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../common/checks.sh
. "$here/../common/checks.sh"
start_xvfb

# Under AddressSanitizer (and UndefinedBehaviorSanitizer), which reserve terabytes of address
# space and open descriptors of their own for their checks.
sanitized=false
if ldd "$game" | grep -q libasan; then sanitized=true; fi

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

# colours_of WINDOW: how many colours the X window's content shows.
colours_of() {
    xwd -silent -id "$1" | python3 -c '
import struct, sys
data = sys.stdin.buffer.read()
fields = struct.unpack(">25I", data[:100])
header, width, height, bits, line, colours = (fields[i] for i in (0, 4, 5, 11, 12, 19))
body, size = data[header + 12 * colours:], bits // 8
starts = (y * line + x * size for y in range(height) for x in range(width))
print(len({body[start:start + size] for start in starts}))'
}

# drawn WINDOW: the window shows text and a button, not only what was there before it: a window
# that is never painted shows the one or two colours beneath it.
drawn() { (($(colours_of "$1") > 8)); }

# plays WHAT: the game that run_game started shows its window, and its win box (Ctrl+P) is
# drawn over it; then SIGTERM ends it, by that signal (status 143).
plays() {
    local window box
    window=$(wait_for_window "$pid") || { cat "$log"; fail "$1: no game window"; }
    xdotool windowfocus --sync "$window" key ctrl+p
    box=$(wait_for_window "$pid" "$window") || { cat "$log"; fail "$1: no win box"; }
    wait_until 5 drawn "$box" || { cat "$log"; fail "$1: the win box is not drawn"; }
    kill -TERM "$pid"
    wait_for_exit "$pid" || fail "$1: SIGTERM did not end the game"
    [ "$exit_status" = 143 ] || { cat "$log"; fail "$1: SIGTERM, status $exit_status"; }
    echo "$1: the game plays, its win box drawn"
}

# as_player COMMAND...: runs COMMAND as the check's player, a user of its own when the check runs
# as root, with a runtime folder of the player's; player_game is a copy of the program that the
# player can reach (the build tree may be private, as a folder that mktemp made is).
player_runtime=$work/player-runtime
mkdir -m 700 "$player_runtime"
player_game=$game
as_player=()
if [ "$(id -u)" = 0 ]; then
    player=$((60000 + $$ % 5000))
    chown "$player:$player" "$player_runtime"
    chmod 755 "$work" "$work/game"
    chmod 644 "$work/game/tags.txt"
    player_game=$work/player-glorvane
    cp "$game" "$player_game"
    chmod 755 "$player_game"
    as_player=(setpriv --reuid="$player" --regid="$player" --clear-groups)
fi

# run_player LIMIT...: the game as the player under prlimit's LIMITs (--nofile=4:4, say).
run_player() {
    local game=$player_game
    run_game XDG_RUNTIME_DIR="$player_runtime" -- "${as_player[@]}" prlimit "$@"
}

# ends_with WHAT LINE: the game that run_game started ends within twenty seconds with status 1,
# and its standard error's last line is LINE (an extended regular expression), where Qt has said
# why before it.
ends_with() {
    wait_for_exit "$pid" || { cat "$log"; fail "$1: the game did not end"; }
    [ "$exit_status" = 1 ] || { cat "$log"; fail "$1: status $exit_status"; }
    tail -n 1 "$log" | grep -qxE "$2" || { cat "$log"; fail "$1: not the line"; }
    echo "$1: $(tail -n 1 "$log"), status 1"
}

# X screens of 8 and 16 bits a pixel (the last -screen 0 stands).
x24=$DISPLAY
start_xvfb 1024x768 -screen 0 1024x768x8
run_game
refused "an X screen of 8-bit colour" "Glorvane cannot start: Qt cannot draw on an X screen of 8-bit colour; a depth of 24 bits works\\."
start_xvfb 1024x768 -screen 0 1024x768x16
run_game
plays "an X screen of 16-bit colour"
DISPLAY=$x24

# Qt's linuxfb, where there is no frame buffer: it aborted for want of a screen.
run_game QT_QPA_PLATFORM=linuxfb:fb=/dev/no-such-fb
ends_with "linuxfb without a frame buffer" "Glorvane needs a graphical desktop: no X11 or Wayland display was found for QT_QPA_PLATFORM=linuxfb:fb=/dev/no-such-fb\\."

# A Wayland shell that Qt has not: the game ran without a window until it was killed.
start_weston glorvane-shell
run_game -u DISPLAY WAYLAND_DISPLAY=glorvane-shell QT_WAYLAND_SHELL_INTEGRATION=garbage
ends_with "QT_WAYLAND_SHELL_INTEGRATION=garbage" "Glorvane cannot start: Qt found no Wayland shell for its windows that the compositor offers \\(QT_WAYLAND_SHELL_INTEGRATION names the ones it tries\\)\\."

# Qt's scale settings, on an X server without a window manager, where Qt takes them as they are.
for setting in QT_SCALE_FACTOR=-1 QT_SCALE_FACTOR=-2 QT_SCALE_FACTOR=0 QT_SCALE_FACTOR=nan \
    QT_SCALE_FACTOR=inf QT_SCALE_FACTOR=1e9 QT_SCREEN_SCALE_FACTORS=1e308 QT_FONT_DPI=99999999; do
    run_game "$setting"
    refused "$setting" "glorvane: the game cannot be drawn at $setting; it takes a (scale factor|font DPI) from [0-9.]+ to [0-9]+\."
done
run_game QT_SCALE_FACTOR=2
plays QT_SCALE_FACTOR=2

# Few files: Qt found no platform plugin at 4, GLib aborted at 5 to 8, and at 10 or 11 the win box
# stayed unpainted.
limits=(4 8 11 63)
if $sanitized; then limits=(8 11 63); fi
for limit in "${limits[@]}"; do
    run_player "--nofile=$limit:$limit"
    refused "at most $limit files" "glorvane: only $limit files may be open at once \\(ulimit -n\\), and the game needs 64\\."
done
for soft in 4 10; do
    run_player "--nofile=$soft:4096"
    plays "at most $soft files (soft)"
done

# Little memory: at an address space of about 228 MiB the game crashed in LayOutBoard, saying
# nothing; at 230 to 240 MiB it said that no game could start, then aborted in its box.
if $sanitized; then
    echo "skipped: limits on memory, which AddressSanitizer cannot run under"
else
    mib=$((1 << 20))
    for limit in --as=$((228 * mib)):$((228 * mib)) --as=$((232 * mib)):$((232 * mib)) \
        --as=$((240 * mib)): --as=$((1023 * mib)): --data=$((16 * mib)):$((16 * mib)); do
        run_player "$limit"
        refused "prlimit $limit" "glorvane: the (address space|data segment) is limited to [0-9]+ MiB \\(ulimit -[vd]\\), and the game needs [0-9]+ MiB\\."
    done
    run_player --as=$((1024 * mib)) --data=$((256 * mib))
    plays "an address space of 1 GiB and a data segment of 256 MiB"
fi

# No XDG_RUNTIME_DIR, as under su or sudo: Qt made a runtime folder of its own in the temporary
# folder, and its English warning stood before the game's German refusal.
mkdir -m 755 "$work/none"
temporary=$work/player-tmp
mkdir -m 700 "$temporary"
[ -z "${player:-}" ] || chown "$player:$player" "$temporary"
game=$player_game run_game -C "$work/none" -u XDG_RUNTIME_DIR TMPDIR="$temporary" LANGUAGE= \
    LC_ALL= LANG=de_DE.UTF-8 XDG_DATA_HOME="$work/none" XDG_DATA_DIRS="$work/none" -- \
    "${as_player[@]}"
box=$(wait_for_window "$pid") || { cat "$log"; fail "no XDG_RUNTIME_DIR: no refusal box"; }
xdotool windowfocus --sync "$box" key Return
wait_for_exit "$pid" || fail "no XDG_RUNTIME_DIR: OK did not end the game"
[ "$exit_status" = 1 ] || fail "no XDG_RUNTIME_DIR: status $exit_status"
[ "$(wc -l <"$log")" = 1 ] && grep -q '^glorvane: Die Spruchdatei .* kann nicht gelesen werden' "$log" ||
    { cat "$log"; fail "no XDG_RUNTIME_DIR: not the one German line"; }
[ -z "$(ls -A "$temporary")" ] || fail "no XDG_RUNTIME_DIR: the game left $(ls -A "$temporary")"
echo "no XDG_RUNTIME_DIR: $(cat "$log"), and nothing left in the temporary folder"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-language.sh GAME: the real program in the player's language, on a private X server
# without a window manager, as a desktop starts it. Under LANG=de_DE.UTF-8 the whole window speaks
# German: the win box that Ctrl+P brings is titled "Juhu!". Under LANG=de_DE.UTF-8 with LANGUAGE
# naming Swedish, which the game lacks, before German, the game speaks German, and so does the
# system's reason in its refusal: the C library's own German, not its Swedish. The C library's
# German locale is made for this check (localedef, into a folder that LOCPATH names), so that the
# machine's generated locales decide nothing.
set -euo pipefail
game=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../common/checks.sh
. "$here/../common/checks.sh"
start_xvfb

locales=$work/locales
mkdir "$locales"
localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8" ||
    fail "localedef (Debian's libc-bin and locales) could not make de_DE.UTF-8"
export XDG_DATA_HOME=$work/user XDG_DATA_DIRS=$work/system

# in_german FOLDER [ENV...]: the game in FOLDER (of work), in the background, its locale
# LANG=de_DE.UTF-8 alone (no LC_ALL, LC_MESSAGES or LANGUAGE) unless ENV adds to it; sets pid and
# log.
in_german() {
    local folder=$1
    shift
    log=$work/$folder.log
    spawn pid "$log" env -C "$work/$folder" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL \
        -u LC_MESSAGES -u LANGUAGE LOCPATH="$locales" LANG=de_DE.UTF-8 "$@" "$game"
}

mkdir "$work/game"
printf 'Abba, cab!\n' >"$work/game/tags.txt"
in_german game
window=$(wait_for_window "$pid") || { cat "$log"; fail "no game window"; }
focused() { [ "$(xdotool getwindowfocus)" = "$window" ]; }
wait_until 5 focused || fail "the window has not the keyboard: $(xdotool getwindowfocus) has it"
xdotool key ctrl+p
box=$(wait_for_window "$pid" "$window") || { cat "$log"; fail "Ctrl+P showed no win box"; }
title=$(xdotool getwindowname "$box")
[ "$title" = 'Juhu!' ] || fail "under LANG=de_DE.UTF-8 the win box is titled \"$title\", not \"Juhu!\""
xdotool windowfocus --sync "$box" key Return
wait_for_windows "$pid" 1 || fail "the win box stayed after Return"
stop "$pid"
echo "under LANG=de_DE.UTF-8: the win box is titled \"$title\""

# No tags.txt anywhere: the refusal, on standard error too, German through and through.
mkdir "$work/empty"
in_german empty LANGUAGE=sv:de
box=$(wait_for_window "$pid") || { cat "$log"; fail "no message box without tags.txt"; }
xdotool windowfocus --sync "$box" key Return
wait_for_exit "$pid" || fail "the program did not end after OK"
said="glorvane: Die Spruchdatei $work/empty/tags.txt kann nicht gelesen werden: Datei oder Verzeichnis nicht gefunden; auch in $work/user/glorvane oder $work/system/glorvane gibt es keine."
grep -qxF "$said" "$log" || { cat "$log"; fail "under LANGUAGE=sv:de, standard error lacks: $said"; }
echo "under LANG=de_DE.UTF-8 and LANGUAGE=sv:de: $(grep -F 'glorvane: ' "$log")"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-command-line.sh GAME VERSION: the real program's command line, with no display at all:
# --help and --version answer on standard output with status 0; anything else, Qt's own options
# included, is refused with one line on standard error that names it, and status 2.
# shellcheck disable=SC2015 # "A && B || fail": fails unless both hold, as meant
set -euo pipefail
game=$(readlink -f "$1") version=$2
# shellcheck source=../common/checks.sh
. "$(dirname "$0")/../common/checks.sh"

run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$game" "$@" >"$work/out" 2>"$work/err" || status=$?
}

for option in --help -h; do
    run "$option"
    [ "$status" = 0 ] || fail "$option: status $status"
    [ ! -s "$work/err" ] || { cat "$work/err"; fail "$option wrote to standard error"; }
    head -n 1 "$work/out" | grep -qx 'Usage: glorvane \[--help | --version\]' ||
        { cat "$work/out"; fail "$option: no usage line"; }
    grep -q 'XDG_DATA_HOME' "$work/out" && grep -q 'man 6 glorvane' "$work/out" &&
        grep -q 'F2 New Game' "$work/out" || { cat "$work/out"; fail "$option says too little"; }
done
echo "--help and -h: $(wc -l <"$work/out") lines on standard output, status 0"

run --version
[ "$status" = 0 ] && [ "$(cat "$work/out")" = "glorvane $version" ] && [ ! -s "$work/err" ] ||
    fail "--version: status $status, said: $(cat "$work/out" "$work/err")"
echo "--version: $(cat "$work/out")"

# An answer that cannot be written is no success: a full disk, a closed standard output.
for option in --help --version; do
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$game" "$option" >/dev/full 2>"$work/err" || status=$?
    [ "$status" = 1 ] || fail "$option to a full disk: status $status"
    grep -qx "glorvane: cannot write to standard output: No space left on device" "$work/err" ||
        { cat "$work/err"; fail "$option to a full disk: not the one line"; }
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$game" "$option" >&- 2>"$work/err" || status=$?
    [ "$status" = 1 ] && grep -q 'Bad file descriptor' "$work/err" ||
        fail "$option to a closed standard output: status $status, $(cat "$work/err")"
done
echo "--help and --version that cannot write: one line on standard error, status 1"

for refused in -qwindowtitle -reverse -platform --helpful --version=2 tags.txt "" -; do
    run "$refused" Hello
    [ "$status" = 2 ] || fail "'$refused': status $status"
    [ ! -s "$work/out" ] || fail "'$refused' wrote to standard output"
    case $refused in -?*) what="no such option" ;; *) what="unexpected argument" ;; esac
    [ "$(wc -l <"$work/err")" = 1 ] &&
        grep -qxF "glorvane: $what: $refused (glorvane --help lists the options)" "$work/err" ||
        { cat "$work/err"; fail "'$refused': not the one line"; }
done
run --help -reverse
[ "$status" = 2 ] || fail "--help with a refused option: status $status"
run --version extra
[ "$status" = 2 ] && grep -qxF "glorvane: unexpected argument: extra (glorvane --help lists the options)" "$work/err" ||
    { cat "$work/err"; fail "--version extra: status $status"; }
echo "Qt's options, unknown options and arguments: one line on standard error, status 2"

# The translations are built into the program: in German the same answers in German.
LC_ALL='' LANG=de_DE.UTF-8 run --help
[ "$status" = 0 ] && head -n 1 "$work/out" | grep -qx 'Aufruf: glorvane \[--help | --version\]' ||
    { cat "$work/out" "$work/err"; fail "--help in German: status $status"; }
usage=$(head -n 1 "$work/out")
LC_ALL='' LANG=de_DE.UTF-8 run -reverse
[ "$status" = 2 ] && grep -qxF 'glorvane: unbekannte Option: -reverse (glorvane --help nennt die Optionen)' "$work/err" ||
    { cat "$work/err"; fail "the refusal in German: status $status"; }
echo "in German: $usage, and $(cat "$work/err")"

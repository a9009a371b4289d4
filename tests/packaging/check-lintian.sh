#!/usr/bin/env bash
# check-lintian.sh CHANGES: holds what one build through debian/ made, as its .changes lists it
# (the source package, the game's package and its debug symbols' package), to Debian's policy:
# lintian finds nothing in any of them, not even at its pedantic level (what debian/ overrides,
# each with its reason, aside); and hardening-check finds every hardening of the program that
# Debian 12 can give it.
set -euo pipefail
changes=$1
# shellcheck source=../common/checks.sh
. "$(dirname "$0")/../common/checks.sh"

lintian --allow-root --pedantic --info --display-experimental \
    --fail-on error,warning,info,pedantic "$changes" || fail "lintian finds fault with $(basename "$changes")"
echo "lintian, pedantic: nothing to say of $(awk '/^Files:/ { files = 1; next } /^[^ ]/ { files = 0 }
    files { print $5 }' "$changes" | paste -sd ' ')"

dpkg -x "$(dirname "$changes")"/glorvane_*.deb "$work/root"
# Control-flow protection is left out: Debian 12's C start-up files lack the marks for it, so the
# linker drops it from every program of the release (/usr/bin/ls included).
hardening-check --nocfprotection "$work/root/usr/games/glorvane" ||
    fail "the program lacks some hardening"

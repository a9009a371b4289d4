#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-lintian.sh CHANGES: holds what one build through debian/ made, as its .changes lists it
# (the source package, the game's package and its debug symbols' package), to Debian's policy:
# lintian shows nothing of any of them, its informational, pedantic and experimental tags
# included (what debian/ overrides, each with its reason, aside); and hardening-check finds every
# hardening of the program that Debian can give it on the architecture.
set -euo pipefail
changes=$1
# shellcheck source=../common/checks.sh
. "$(dirname "$0")/../common/checks.sh"

# The policy that debian/control states is today's; a lintian that is older (Debian 12's knows
# up to 4.6.2) says that the package claims a newer one, which is that lintian's age, not a
# fault of the package.
standards=$(sed -n 's/^Standards-Version: //p' "$(dirname "$changes")"/glorvane_*.dsc)
suppressed=(--suppress-tags newer-standards-version)
grep -qE "\"version\" *: *\"${standards//./\\.}(\\.[0-9]+)?\"" \
    /usr/share/lintian/data/debian-policy/releases.json && suppressed=()
status=0
said=$(lintian --allow-root --display-info --pedantic --display-experimental "${suppressed[@]}" \
    --fail-on error,warning,info,pedantic,experimental "$changes" 2>&1) || status=$?
if [ $status -ne 0 ] || [ -n "$said" ]; then
    echo "$said"
    fail "lintian finds fault with $(basename "$changes") (status $status)"
fi
echo "lintian, with its informational, pedantic and experimental tags: nothing to say of $(awk '/^Files:/ { files = 1; next } /^[^ ]/ { files = 0 }
    files { print $5 }' "$changes" | paste -sd ' ')"

dpkg -x "$(dirname "$changes")"/glorvane_*.deb "$work/root"
# Every protection that hardening-check finds missing ("no"), less what no program of Debian 12
# or 13 has (/usr/bin/ls included): control-flow integrity, which the C start-up files lack the
# marks for, so that the linker drops it; and, but on arm64, branch protection, a feature of
# arm64 that Debian 13's hardening-check asks of every architecture. Its lines are read rather
# than its status, as Debian 12's knows no option to leave that out.
waived=(-e 'Control flow integrity')
[ "$(dpkg --print-architecture)" = arm64 ] || waived+=(-e 'Branch Protection')
report=$(hardening-check "$work/root/usr/games/glorvane" || true)
missing=$(sed -n 's/^ \([^:]*\): no\b.*/\1/p' <<<"$report" | grep -vxF "${waived[@]}" || true)
if ! grep -q '^ Position Independent Executable: ' <<<"$report" || [ -n "$missing" ]; then
    echo "$report"
    fail "the program lacks some hardening: ${missing//$'\n'/, }"
fi

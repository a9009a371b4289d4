#!/usr/bin/env bash
# check-lintian.sh BUILD_DIR: builds the Debian packages from the build folder and holds them to
# Debian's policy: lintian finds nothing, not even at its pedantic level, in the game's package
# or in its debug symbols' package, and hardening-check finds every hardening of the program that
# Debian 12 can give it.
set -euo pipefail
# shellcheck source=make-package.sh
. "$(dirname "$0")/make-package.sh"
make_package "$1"

for package in "$deb" "$dbgsym"; do
    lintian --allow-root --pedantic --info --fail-on error,warning,info,pedantic "$package" ||
        fail "lintian finds fault with $(basename "$package")"
done
echo "lintian, pedantic: nothing to say of $(basename "$deb") or $(basename "$dbgsym")"

dpkg -x "$deb" "$work/root"
# Control-flow protection is left out: Debian 12's C start-up files lack the marks for it, so the
# linker drops it from every program of the release (/usr/bin/ls included).
hardening-check --nocfprotection "$work/root/usr/games/glorvane" ||
    fail "the program lacks some hardening"

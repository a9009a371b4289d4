#!/usr/bin/env bash
# check-lintian.sh BUILD_DIR: builds the Debian package from the build folder and holds it to
# Debian's policy: lintian finds no error and no warning, and hardening-check finds every
# hardening of the program that Debian 12 can give it.
set -euo pipefail
. "$(dirname "$0")/make-package.sh"
make_package "$1"

lintian --allow-root --fail-on error,warning --info "$deb" ||
    fail "lintian finds fault with $(basename "$deb")"
echo "lintian: no error and no warning"

dpkg -x "$deb" "$work/root"
# Control-flow protection is left out: Debian 12's C start-up files lack the marks for it, so the
# linker drops it from every program of the release (/usr/bin/ls included).
hardening-check --nocfprotection "$work/root/usr/games/glorvane" ||
    fail "the program lacks some hardening"

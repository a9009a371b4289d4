# shellcheck shell=bash disable=SC2034 # deb and dbgsym are for the checks that source this
# Sourced by the package checks: make_package BUILD_DIR builds the Debian packages of that build
# folder into a scratch folder, and sets `work` (the scratch folder, removed when the calling
# shell exits), `deb` (the game's package) and `dbgsym` (its debug symbols' package).
# shellcheck source=../common/checks.sh
. "$(dirname "${BASH_SOURCE[0]}")/../common/checks.sh"

make_package() {
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cpack --config "$1/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log"; fail "cpack could not make the packages"; }
    deb=$(ls "$work"/out/glorvane_*.deb)
    dbgsym=$(ls "$work"/out/glorvane-dbgsym_*.deb)
}

# Sourced by the package checks: make_package BUILD_DIR builds the Debian package of that build
# folder into a scratch folder, and sets `work` (the scratch folder, removed when the calling
# shell exits) and `deb` (the package).
. "$(dirname "${BASH_SOURCE[0]}")/../common/checks.sh"

make_package() {
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cpack --config "$1/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log"; fail "cpack could not make the package"; }
    deb=$(ls "$work"/out/*.deb)
}

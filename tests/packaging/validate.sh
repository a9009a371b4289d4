#!/usr/bin/env bash
# validate.sh desktop|metainfo FILE: passes only when the validator finds nothing to say,
# not even a warning.
set -uo pipefail
case $1 in
desktop) out=$(desktop-file-validate "$2" 2>&1) ;;
metainfo) out=$(appstreamcli validate --no-net --pedantic --no-color "$2" 2>&1) ;;
*) echo "usage: $0 desktop|metainfo FILE" >&2; exit 2 ;;
esac
status=$?
if [ $status -ne 0 ] || { [ "$1" = desktop ] && [ -n "$out" ]; } ||
    { [ "$1" = metainfo ] && ! grep -qx '✔ Validation was successful.' <<<"$out"; }; then
    echo "$out"
    echo "$2 is not valid" >&2
    exit 1
fi
echo "$2: valid"

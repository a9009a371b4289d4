#!/usr/bin/env bash
# validate.sh desktop|metainfo FILE: passes only when the validator accepts the file without a
# single remark. Both are judged by what they do, not by how they word it, which depends on the
# locale: desktop-file-validate exits non-zero on an error and prints nothing for a clean file;
# appstreamcli with --strict exits non-zero on any error, warning or info.
set -uo pipefail
case $1 in
desktop) out=$(desktop-file-validate "$2" 2>&1) ;;
metainfo) out=$(appstreamcli validate --no-net --strict --no-color "$2" 2>&1) ;;
*) echo "usage: $0 desktop|metainfo FILE" >&2; exit 2 ;;
esac
status=$?
if [ $status -ne 0 ] || { [ "$1" = desktop ] && [ -n "$out" ]; }; then
    echo "$out"
    echo "$2 is not valid (status $status)" >&2
    exit 1
fi
echo "$2: valid"

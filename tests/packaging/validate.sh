#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# validate.sh desktop|metainfo FILE: passes only when the validator accepts the file without a
# remark that is not expected. Both are judged by what they do, not by how they word it, which
# depends on the locale: desktop-file-validate exits non-zero on an error and prints nothing for
# a clean file; appstreamcli, strict, names each remark by its tag.
set -uo pipefail

# The metadata's remarks that are expected, as "tag hint". It names its developer in both forms,
# so that AppStream before and after 1.0 (Debian 12 and 13) reads it, and each validator notes
# the form it does not take.
expected_remarks=(
    'unknown-tag developer'         # AppStream 0.16: <developer> came with 1.0
    'developer-name-tag-deprecated' # AppStream 1.0: <developer_name> is the older form
)

case $1 in
desktop)
    out=$(desktop-file-validate "$2" 2>&1)
    status=$?
    [ $status -eq 0 ] && [ -z "$out" ] && { echo "$2: valid"; exit 0; }
    ;;
metainfo)
    out=$(appstreamcli validate --no-net --strict --format=yaml "$2" 2>&1)
    status=$?
    # Each remark as "tag hint", from the report's list of issues.
    remarks=$(awk '/^- tag: / { if (tag) print tag (hint ? " " hint : ""); tag = $3; hint = "" }
        /^  hint: / { hint = $2 } END { if (tag) print tag (hint ? " " hint : "") }' <<<"$out")
    unexpected=$(grep -vxF "${expected_remarks[@]/#/-e}" <<<"$remarks")
    if grep -q '^Passed: ' <<<"$out" && [ -z "$unexpected" ]; then
        echo "$2: valid${remarks:+ (expected: ${remarks//$'\n'/, })}"
        exit 0
    fi
    ;;
*) echo "usage: $0 desktop|metainfo FILE" >&2; exit 2 ;;
esac
echo "$out"
echo "$2 is not valid (status $status)" >&2
exit 1

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-changelog.sh CHANGELOG VERSION DATE: the top entry of the Debian changelog is the
# project's release: its version is VERSION and its date, as the entry writes it, is DATE
# (YYYY-MM-DD), the one that the metadata and the manual page give.
set -euo pipefail
changelog=$1 version=$2 date=$3
# shellcheck source=../common/checks.sh
. "$(dirname "$0")/../common/checks.sh"

entry_version=$(dpkg-parsechangelog -l "$changelog" -S Version)
# "Tue, 22 Dec 2026 12:00:00 +0000": the day, month and year as written, whatever the zone.
entry_date=$(dpkg-parsechangelog -l "$changelog" -S Date)
day=$(date -d "$(cut -d' ' -f2-4 <<<"$entry_date")" +%F) || fail "the entry's date is not one: $entry_date"
[ "$entry_version" = "$version" ] ||
    fail "debian/changelog's top entry is of version $entry_version, the project's is $version"
[ "$day" = "$date" ] ||
    fail "debian/changelog's top entry is dated $day ($entry_date), the project's release $date"
echo "debian/changelog's top entry: version $version of $date"

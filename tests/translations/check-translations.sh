#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-translations.sh SOURCE_DIR LUPDATE LRELEASE: checks that every translation in
# translations/ is complete for the current sources: translations/update.sh (the
# update-translations target), run on a scratch copy, changes none of them; no text is unfinished
# or vanished; and lrelease compiles each one with every text finished.
set -euo pipefail
source=$1 lupdate=$2 lrelease=$3
. "$(dirname "$0")/../common/checks.sh"
cp "$source"/translations/glorvane_*.ts "$work/"
"$source/translations/update.sh" "$lupdate" "$work" >"$work/lupdate.log" 2>&1 ||
    { cat "$work/lupdate.log"; fail "lupdate failed"; }
for ts in "$work"/glorvane_*.ts; do
    name=$(basename "$ts")
    if grep -qE 'type="(unfinished|vanished|obsolete)"' "$ts"; then
        grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$ts" | grep '<source>' >&2 || true
        fail "$name has texts that are unfinished or no longer in the sources"
    fi
    report=$("$lrelease" "$ts" -qm "$work/${name%.ts}.qm" 2>&1)
    if ! grep -qE 'Generated [0-9]+ translation\(s\) \([0-9]+ finished and 0 unfinished\)' <<<"$report" ||
        grep -q 'Ignored' <<<"$report"; then
        echo "$report"
        fail "lrelease does not finish $name"
    fi
    # As update-translations leaves it, so that running the target on these sources changes
    # nothing.
    diff -u "$source/translations/$name" "$ts" >&2 ||
        fail "$name is not as update-translations leaves it: run cmake --build build --target update-translations"
    echo "$name: $(grep -o 'Generated.*' <<<"$report")"
done

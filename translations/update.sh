#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# update.sh LUPDATE [FOLDER]: brings the translations up to date with the texts of the sources
# (app/, desktop/, window/ beside this folder, and the desktop entry's and the metadata's texts
# that packaging-texts.py finds in packaging/), with Qt 6's lupdate at LUPDATE: each
# glorvane_<language>.ts of FOLDER (this folder unless told), English with its plural forms only.
# The one way that lupdate is run, by the update-translations target and by the translations'
# check alike. A file as lupdate writes it comes out of another run unchanged, byte for byte, and
# the check holds every file so: one written or edited by other means (a raw quote or no-break
# space where lupdate writes &apos; or &#xa0;) would be rewritten whole. No locations, so that a
# line moved is no change; a text gone from the sources stays, marked vanished, for the
# translator's eyes, and the check refuses it.
set -euo pipefail
lupdate=$1
here=$(cd "$(dirname "$0")" && pwd)
folder=$(cd "${2:-$here}" && pwd)
others=()
for ts in "$folder"/glorvane_*.ts; do [ "$(basename "$ts")" = glorvane_en.ts ] || others+=("$ts"); done
cd "$here/.."
texts=$(mktemp -d)
trap 'rm -rf "$texts"' EXIT
"$here/packaging-texts.py" sources packaging/org.glorvane.glorvane.desktop.in \
    packaging/org.glorvane.glorvane.metainfo.xml >"$texts/PackagingTexts.cpp"
"$lupdate" -locations none app desktop window "$texts" -ts "${others[@]}"
"$lupdate" -locations none app desktop window "$texts" -pluralonly -ts "$folder/glorvane_en.ts"

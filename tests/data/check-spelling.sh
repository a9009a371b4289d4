#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the spelling of a tag file: every word of every line is one that hunspell's US English
# dictionary knows, or one on the project's word list. Names each line with any other word, as
# FILE:number: the words: the line, and ends with status 1 if there is one. Also refuses a word
# of the list that no line uses any more, so that the list holds only words that are needed.
#
#   check-spelling.sh TAGS_FILE WORD_LIST
#
# The word list holds a word a line; "#" starts a comment. "word/model" gives the word the
# endings of a model word that the dictionary knows: "houseguest/guest" takes "houseguests" too.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 TAGS_FILE WORD_LIST" >&2; exit 2; }
tags=$1 list=$2
command -v hunspell >/dev/null ||
    { echo "hunspell is missing: apt-get install hunspell hunspell-en-us" >&2; exit 1; }
# shellcheck source=../common/checks.sh
. "$(dirname "$0")/../common/checks.sh" # for C.UTF-8, the character set that hunspell reads in

words=$work/words
sed -e 's/#.*//' -e 's/[[:space:]]*$//' -e 's/^[[:space:]]*//' -e '/^$/d' "$list" >"$words"

status=0
while IFS= read -r entry; do
    word=${entry%%/*}
    grep -qiE "(^|[^[:alpha:]])$word" "$tags" ||
        { echo "$list: \"$word\" is in no line of $tags any more: take it off the list"; status=1; }
done <"$words"

# Pipe mode, with the personal word list and never the user's own: a "^" before each line has it
# read as text whatever its first character; hunspell answers each line with a line a word ("&"
# or "#" for a word that it does not know, the word second) and then an empty line, after a
# first line of its own.
if ! answers=$(sed 's/^/^/' "$tags" | hunspell -a -d en_US -p "$words"); then
    echo "hunspell cannot check: is the US English dictionary there? apt-get install hunspell-en-us" >&2
    exit 1
fi
unknown=$(awk -v file="$tags" '
    NR == FNR { text[FNR] = $0; next }
    FNR == 1 { next }
    /^[&#]/ { words = words (words == "" ? "" : ", ") $2; next }
    /^$/ {
        line++
        if (words != "") print file ":" line ": " words ": " text[line]
        words = ""
    }' "$tags" - <<<"$answers")
if [ -n "$unknown" ]; then
    echo "$unknown"
    echo "Words that en_US does not know: spell them as it does, or add them to $list, each with why."
    status=1
fi
[ $status -ne 0 ] || echo "$tags: $(wc -l <"$tags") lines, every word known to en_US or on $list"
exit $status

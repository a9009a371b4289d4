#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The translations of the desktop entry and the AppStream metadata, kept with the game's own in
translations/glorvane_<language>.ts (context "Packaging"), so that translators see every text of
the game in one place.

  packaging-texts.py sources TEMPLATE...     the translatable texts of the templates, as C++ for
                                             lupdate (translations/update.sh)
  packaging-texts.py merge TEMPLATE OUT TS...  TEMPLATE with each text's finished translations
                                             added after it, written to OUT

The translatable texts: the desktop entry's GenericName, Comment and Keywords, and the metadata's
summary, the paragraphs of its description and its keywords. The metadata's keywords go to lupdate
as the entry's do, one text of words each followed by a semicolon, so that the same words in both
are one text to translate; their translations follow the English keywords, a
<keyword xml:lang="..."> each, as AppStream wants them in metainfo files. A text with no finished
translation in a language stays English there, as desktop and software centre then show it.
"""
import html
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

CONTEXT = "Packaging"
ENTRY_KEYS = ("GenericName", "Comment", "Keywords")
NOTES = {
    "Keywords": "Search words for the desktop's menu and software centre, each followed by a "
    "semicolon; no word may hold one.",
}
# <summary> or <p> with no xml:lang, whole on its line or spread over several.
METADATA_TEXT = re.compile(r"^( *)<(summary|p)>(.*?)</\2>\n", re.M | re.S)
# The metadata's <keywords>, a <keyword> with no xml:lang on each line.
METADATA_KEYWORDS = re.compile(
    r"^ *<keywords>\n((?:( *)<keyword>[^<]*</keyword>\n)+) *</keywords>\n", re.M)
KEYWORD = re.compile(r"<keyword>([^<]*)</keyword>")


def one_line(text):
    """The text of an XML element, its line breaks and indents made single spaces (and no other
    space: a no-break space stays)."""
    return re.sub(r"[ \t\r\n]+", " ", html.unescape(text)).strip(" ")


def entry_texts(template):
    for line in template.splitlines():
        key, _, value = line.partition("=")
        if key in ENTRY_KEYS:
            yield key, value


def keywords_text(keywords):
    """The words of the <keyword> lines, as one text: each followed by a semicolon."""
    return "".join(html.unescape(word) + ";" for word in KEYWORD.findall(keywords))


def metadata_texts(template):
    # Only the game's description and keywords: a release's notes are not translated.
    head = template.split("<releases>")[0]
    for match in METADATA_TEXT.finditer(head):
        yield match.group(2), one_line(match.group(3))
    for match in METADATA_KEYWORDS.finditer(head):
        yield "Keywords", keywords_text(match.group(1))


def texts(path, template):
    return entry_texts(template) if path.name.endswith(".desktop.in") else metadata_texts(template)


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def sources(paths):
    lines = ["// Made by translations/packaging-texts.py for lupdate; not built."]
    seen = set()
    for path in paths:
        for kind, text in texts(path, path.read_text(encoding="utf-8")):
            if text in seen:
                continue
            seen.add(text)
            if kind in NOTES:
                lines.append("//: " + NOTES[kind])
            lines.append(f"QT_TRANSLATE_NOOP({cpp_string(CONTEXT)}, {cpp_string(text)});")
    return "\n".join(lines) + "\n"


def finished_translations(ts_path):
    """The language of a .ts file and its finished translations of the context, by source."""
    root = ElementTree.parse(ts_path).getroot()
    language = root.get("language")
    found = {}
    for context in root.iter("context"):
        if context.findtext("name") != CONTEXT:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") or not translation.text:
                continue
            found[message.findtext("source")] = translation.text
    return language, found


def merge(template_path, ts_paths):
    template = template_path.read_text(encoding="utf-8")
    languages = sorted(finished_translations(path) for path in ts_paths)
    if template_path.name.endswith(".desktop.in"):
        out = []
        for line in template.splitlines(keepends=True):
            out.append(line)
            key, _, value = line.rstrip("\n").partition("=")
            if key in ENTRY_KEYS:
                out += [f"{key}[{language}]={found[value]}\n"
                        for language, found in languages if value in found]
        return "".join(out)

    def translated(match):
        indent, tag = match.group(1), match.group(2)
        text = one_line(match.group(3))
        return match.group(0) + "".join(
            f'{indent}<{tag} xml:lang="{language}">{html.escape(found[text], quote=False)}</{tag}>\n'
            for language, found in languages if text in found)

    def translated_keywords(match):
        text, indent = keywords_text(match.group(1)), match.group(2)
        keywords = "".join(
            f'{indent}<keyword xml:lang="{language}">{html.escape(word, quote=False)}</keyword>\n'
            for language, found in languages if text in found
            for word in (word.strip() for word in found[text].split(";")) if word)
        after = match.end(1) - match.start(0)  # the English keywords' last line
        return match.group(0)[:after] + keywords + match.group(0)[after:]

    head, releases, tail = template.partition("<releases>")
    head = METADATA_KEYWORDS.sub(translated_keywords, METADATA_TEXT.sub(translated, head))
    return head + releases + tail


def main(arguments):
    if arguments[:1] == ["sources"]:
        sys.stdout.write(sources([pathlib.Path(p) for p in arguments[1:]]))
    elif arguments[:1] == ["merge"] and len(arguments) >= 3:
        text = merge(pathlib.Path(arguments[1]), [pathlib.Path(p) for p in arguments[3:]])
        pathlib.Path(arguments[2]).write_text(text, encoding="utf-8")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])

#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""translations/packaging-texts.py on small templates and .ts files: which texts it gives lupdate,
and which translations it merges where."""
import importlib.util
import pathlib
import sys
import tempfile
import unittest

script = pathlib.Path(sys.argv.pop(1))
sys.dont_write_bytecode = True  # no __pycache__ in the sources
found = importlib.util.spec_from_file_location("packaging_texts", script)
texts = importlib.util.module_from_spec(found)
found.loader.exec_module(texts)


def kind_of(kind):
    return f' type="{kind}"' if kind else ""


def ts(language, *messages):
    """A .ts file of the context Packaging: (source, translation, type or None) each."""
    body = "".join(
        f"<message><source>{source}</source><translation{kind_of(kind)}>{translation}"
        "</translation></message>"
        for source, translation, kind in messages)
    return (f'<?xml version="1.0" encoding="utf-8"?><TS version="2.1" language="{language}">'
            f"<context><name>Other</name><message><source>Play</source>"
            f"<translation>Other context</translation></message></context>"
            f"<context><name>Packaging</name>{body}</context></TS>")


ENTRY = "[Desktop Entry]\nName=Game\nComment=Find the letter\nKeywords=cipher;word;\nExec=@bindir@/game\n"
METADATA = """<component>
  <summary>Find the letter</summary>
  <description>
    <p>
      One &amp; two,
      three.
    </p>
  </description>
  <keywords>
    <keyword>cipher</keyword>
    <keyword>word</keyword>
  </keywords>
  <releases>
    <release><description><p>First</p></description></release>
  </releases>
</component>
"""
GERMAN = ts("de", ("Find the letter", "Finde den Buchstaben", None),
            ("cipher;word;", "Geheimschrift;Wort;", None),
            ("One &amp; two, three.", "Eins&#xa0;&amp; zwei, drei.", None),
            ("Game", "Spiel", None), ("First", "Erste", None))
SPANISH = ts("es", ("Find the letter", "Encuentra la letra", None),
             ("cipher;word;", "cifra;", "unfinished"),
             ("One &amp; two, three.", "Uno y dos, tres.", "vanished"))


class PackagingTextsTest(unittest.TestCase):
    def run_merge(self, name, template, *ts_files):
        with tempfile.TemporaryDirectory() as folder:
            folder = pathlib.Path(folder)
            (folder / name).write_text(template, encoding="utf-8")
            paths = []
            for i, content in enumerate(ts_files):
                paths.append(folder / f"{i}.ts")
                paths[-1].write_text(content, encoding="utf-8")
            return texts.merge(folder / name, paths)

    def test_merges_finished_translations_after_each_text(self):
        cases = [
            ("entry: each key's languages in order, after its English line; not the name",
             "game.desktop.in", ENTRY,
             "[Desktop Entry]\nName=Game\nComment=Find the letter\n"
             "Comment[de]=Finde den Buchstaben\nComment[es]=Encuentra la letra\n"
             "Keywords=cipher;word;\nKeywords[de]=Geheimschrift;Wort;\nExec=@bindir@/game\n"),
            ("metadata: summary and paragraph, indented as the English, escaped, a no-break "
             "space kept; the entry's keywords' translation, a word each; no release notes",
             "game.metainfo.xml", METADATA,
             METADATA.replace(
                 "  <summary>Find the letter</summary>\n",
                 "  <summary>Find the letter</summary>\n"
                 '  <summary xml:lang="de">Finde den Buchstaben</summary>\n'
                 '  <summary xml:lang="es">Encuentra la letra</summary>\n').replace(
                 "    </p>\n  </description>",
                 '    </p>\n    <p xml:lang="de">Eins\u00a0&amp; zwei, drei.</p>\n'
                 "  </description>").replace(
                 "    <keyword>word</keyword>\n",
                 "    <keyword>word</keyword>\n"
                 '    <keyword xml:lang="de">Geheimschrift</keyword>\n'
                 '    <keyword xml:lang="de">Wort</keyword>\n')),
        ]
        for name, file_name, template, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.run_merge(file_name, template, SPANISH, GERMAN), expected)

    def test_gives_lupdate_each_text_once_with_its_note(self):
        with tempfile.TemporaryDirectory() as folder:
            entry = pathlib.Path(folder) / "game.desktop.in"
            metadata = pathlib.Path(folder) / "game.metainfo.xml"
            entry.write_text(ENTRY, encoding="utf-8")
            metadata.write_text(METADATA, encoding="utf-8")
            # The metadata's keywords, the entry's words, are the entry's text.
            both = texts.sources([entry, metadata]).splitlines()
            metadata.write_text(METADATA.replace("<keyword>word</keyword>",
                                                 "<keyword>words &amp; letters</keyword>"),
                                encoding="utf-8")
            alone = texts.sources([metadata]).splitlines()
        self.assertEqual(both[1:], [
            'QT_TRANSLATE_NOOP("Packaging", "Find the letter");',
            "//: " + texts.NOTES["Keywords"],
            'QT_TRANSLATE_NOOP("Packaging", "cipher;word;");',
            'QT_TRANSLATE_NOOP("Packaging", "One & two, three.");',
        ])
        self.assertEqual(alone[-2:], [
            "//: " + texts.NOTES["Keywords"],
            'QT_TRANSLATE_NOOP("Packaging", "cipher;words & letters;");',
        ])


if __name__ == "__main__":
    unittest.main()

// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TerminalCharacterSet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The help and standard error's lines reach a terminal in its own character set, what it cannot
// show escaped.
TEST(TerminalCharacterSetTest, writesTextInTheTerminalsCharacterSet)
{
    const struct {
        const char* name;
        const char* codeset;
        std::string text;
        std::string bytes;
    } cases[] = {
        {"UTF-8 as it is", "UTF-8", "Kullanım: glorvane 🙂", "Kullanım: glorvane 🙂"},
        {"Latin-5, which has the dotless i", "ISO-8859-9", "Kullanım", "Kullan\xfdm"},
        {"Latin-5, which has no euro sign", "ISO-8859-9", "5 €", "5 \\u20ac"},
        {"ASCII, the C locale's", "ANSI_X3.4-1968", "/tmp/café/tags.txt",
         "/tmp/caf\\u00e9/tags.txt"},
        {"a character beyond the first plane", "ANSI_X3.4-1968", "🙂", "\\U0001f642"},
        {"a set that iconv does not know", "NO-SUCH-SET", "café", "café"},
        {"bytes that are no UTF-8, for UTF-8", "UTF-8", "/tmp/bad\xff\xfe", "/tmp/bad\\xff\\xfe"},
        {"bytes that are no UTF-8, for Latin-5, which has characters at 0xFF and 0xFE",
         "ISO-8859-9", "/tmp/bad\xff\xfe", "/tmp/bad\\xff\\xfe"},
        {"a Latin-1 name, for a set that iconv does not know", "NO-SUCH-SET", "caf\xe9",
         "caf\\xe9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InCharacterSet(c.text, c.codeset), c.bytes) << c.name;
}

// A locale that is not made on the system still names the terminal's character set.
TEST(TerminalCharacterSetTest, readsTheCharacterSetFromALocalesName)
{
    const struct {
        const char* locale;
        const char* codeset;
    } cases[] = {
        {"fr_FR.UTF-8", "UTF-8"},
        {"tr_TR.ISO-8859-9", "ISO-8859-9"},
        {"sr_RS.UTF-8@latin", "UTF-8"},
        {"de_DE.utf8", "utf8"},
        {"fr_FR", "ANSI_X3.4-1968"},
        {"fr_FR.", "ANSI_X3.4-1968"},
        {"xx_XX.NO-SUCH-SET", "ANSI_X3.4-1968"},
        {"C", "ANSI_X3.4-1968"},
        {"", "ANSI_X3.4-1968"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CharacterSetNamedIn(c.locale), c.codeset) << c.locale;
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Only the bytes that make no UTF-8 character are escaped, each on its own.
TEST(Utf8TextTest, escapesEachByteThatIsNoPartOfAUtf8Character)
{
    // A doubled backslash in `shown` is text: "\\xeb" is four visible characters, where "\xeb" is
    // one byte. In the case cut short, e2 82 begins a three-byte character that c3 cannot
    // continue, so both are escaped, while c3 a9 still reads as é. As a backslash stays, the text
    // \xff and the byte ff come out alike.
    const struct {
        const char* name;
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"ASCII, NUL included", std::string("a\0b", 3), std::string("a\0b", 3)},
        {"characters of two, three and four bytes", "é€🙂", "é€🙂"},
        {"the last character, U+10FFFF", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
        {"Latin-1 bytes", "/home/zo\xeb/bad\xff\xfe", "/home/zo\\xeb/bad\\xff\\xfe"},
        {"a stray continuation byte", "a\x80z", "a\\x80z"},
        {"a character cut short, then another", "\xe2\x82\xc3\xa9", "\\xe2\\x82é"},
        {"a character cut short at the end", "caf\xc3", "caf\\xc3"},
        {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"a value above U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"a backslash stays", "a\\xffb", "a\\xffb"},
    };
    // Whole strings are compared, so bytes after a NUL count too.
    for (const auto& c : cases)
        EXPECT_EQ(EscapeNonUtf8Bytes(c.bytes), c.shown) << c.name;
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextEncoding.h"

#include <gtest/gtest.h>

namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

TEST(DecodeLine, readsValidUtf8AsUtf8AndAnythingElseAsWindows1252)
{
    // Bytes that look like UTF-8 but are not valid (overlong forms, surrogates, values above
    // U+10FFFF, a sequence cut short) send the line to Windows-1252, one character per byte: E2 82
    // at the end of "ab" gives U+00E2 and U+201A.
    const DecodeCase cases[] = {
        {"ascii", "Hi, Bob!", U"Hi, Bob!"},
        {"empty", "", U""},
        {"two-byte UTF-8", "caf\xC3\xA9", U"caf\u00E9"},
        {"three-byte UTF-8",
         "\xE2\x82\xAC"
         "5",
         U"\u20AC5"},
        {"four-byte UTF-8", "ok \xF0\x9F\x98\x80", U"ok \U0001F600"},
        {"Latin-1 letters", "caf\xE9 \xFF", U"caf\u00E9 \u00FF"},
        {"Windows quotes, dashes, euro", "\x93Hi\x94 \x96 \x97 \x80\x85",
         U"\u201CHi\u201D \u2013 \u2014 \u20AC\u2026"},
        {"Windows letters", "\x8A\x9A\x8C\x9C\x8E\x9E\x9F\x83",
         U"\u0160\u0161\u0152\u0153\u017D\u017E\u0178\u0192"},
        {"the five bytes Windows leaves undefined", "\x81\x8D\x8F\x90\x9D",
         U"\u0081\u008D\u008F\u0090\u009D"},
        {"overlong slash", "a\xC0\xAF", U"a\u00C0\u00AF"},
        {"overlong three-byte", "\xE0\x80\xAF", U"\u00E0\u20AC\u00AF"},
        {"surrogate", "\xED\xA0\x80", U"\u00ED\u00A0\u20AC"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\u00F4\u0090\u20AC\u20AC"},
        {"cut short at the end", "ab\xE2\x82", U"ab\u00E2\u201A"},
        {"lone continuation byte", "\x80z", U"\u20ACz"},
        // One bad sequence makes the whole line Windows-1252, the valid pairs included.
        {"valid then invalid", "\xC3\xA9\xFF", U"\u00C3\u00A9\u00FF"},
        {"NUL kept", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    // One string serves all the cases and starts out filled, so a decoder that appended to it
    // instead of replacing it would fail.
    std::u32string out = U"left over";
    for (const auto& c : cases) {
        DecodeLine(c.bytes, out);
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

// A tag has no control character, whichever way its line decodes: the board has nothing to show
// for one.
TEST(DecodeTag, decodesTheLineLessItsControlCharacters)
{
    // Control characters are judged after decoding, not as bytes. In UTF-8, C2 85 is U+0085 and
    // goes, while C2 A0 is U+00A0, just past the controls, and stays. In Windows-1252, 81 and 9D
    // go, but 80 is the euro sign and stays.
    const DecodeCase cases[] = {
        {"NUL, tab, escape, DEL", std::string("a\0b\tc\x1B[d\x7F", 9), U"abc[d"},
        {"a DOS end of file", "The end.\x1A", U"The end."},
        {"only control characters", std::string("\0\x1A\x01", 3), U""},
        {"UTF-8 C1 controls",
         "a\xC2\x85\xC2\x9F\xC2\xA0"
         "b",
         U"a\u00A0b"},
        {"Windows-1252's undefined bytes", "\x81\xE9\x9D\x80", U"\u00E9\u20AC"},
        {"spaces kept", " a ", U" a "},
    };
    std::u32string out = U"left over";
    for (const auto& c : cases) {
        DecodeTag(c.bytes, out);
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

TEST(EncodeUtf8, isTheInverseOfDecodingForEveryLength)
{
    // The values include borders between encoded lengths: U+07FF is the last of two bytes, U+0800
    // the first of three, U+10000 the first of four and U+10FFFF the last there is.
    for (char32_t c : {U'A', U'\u00E9', U'\u07FF', U'\u0800', U'\u20AC', U'\uFFFD', U'\U00010000',
                       U'\U0001F600', U'\U0010FFFF'}) {
        std::u32string back;
        // Decoding also checks the bytes: if they were not valid UTF-8, each would come back as a
        // Windows-1252 character of its own.
        DecodeLine(EncodeUtf8(c), back);
        EXPECT_EQ(back, std::u32string(1, c)) << static_cast<unsigned>(c);
    }
}

} // namespace

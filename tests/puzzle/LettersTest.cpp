// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Letters.h"

#include <gtest/gtest.h>

namespace {

TEST(UpperCase, capitalisesSmallLettersAndNeverMakesANewAsciiLetter)
{
    const struct {
        char32_t in, out;
    } cases[] = {
        {U'a', U'A'},
        {U'z', U'Z'},
        {U'A', U'A'},
        {U'1', U'1'},
        {U'!', U'!'},
        {U'\u00E9', U'\u00C9'}, // é
        {U'\u00F7', U'\u00F7'}, // division sign
        {U'\u00FF', U'\u0178'}, // ÿ
        {U'\u00DF', U'\u00DF'}, // ß has no one-character upper case
        {U'\u0101', U'\u0100'}, // ā
        {U'\u013A', U'\u0139'}, // ĺ
        {U'\u017E', U'\u017D'}, // ž
        {U'\u0131', U'\u0131'}, // dotless i would become I
        {U'\u017F', U'\u017F'}, // long s would become S
        {U'\u03C9', U'\u03A9'}, // ω
        {U'\u03C2', U'\u03A3'}, // final sigma
        {U'\u044F', U'\u042F'}, // я
        {U'\u0451', U'\u0401'}, // ё
        {U'\u1EA1', U'\u1EA0'}, // ạ, Latin Extended Additional
        {U'\u03AC', U'\u0386'}, // ά, Greek with a tonos
        {U'\u01C6', U'\u01C4'}, // ǆ, a digraph
        {U'\u0463', U'\u0462'}, // ѣ, Cyrillic beyond the basic
        {U'\u0561', U'\u0531'}, // ա, Armenian
        {U'\U0001F600', U'\U0001F600'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<unsigned>(UpperCase(c.in)), static_cast<unsigned>(c.out))
            << static_cast<unsigned>(c.in);

    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if ((c < U'a' || c > U'z') && (c < U'A' || c > U'Z') && IsLetter(c)) {
            ADD_FAILURE() << static_cast<unsigned>(c) << " became a letter to solve";
        }
    }
}

TEST(IsLetter, takesBothCasesOfAToZAndNothingElse)
{
    const struct {
        char32_t c;
        bool letter;
    } cases[] = {
        {U'A', true},
        {U'Z', true},
        {U'a', true},
        {U'z', true},
        {U'@', false},
        {U'[', false},
        {U'`', false},
        {U'{', false},
        {U'7', false},
        {U' ', false},
        {U'\'', false},
        {0, false},
        {U'\u00E9', false} /* é */,
        {U'\u0131', false} /* ı */,
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsLetter(c.c), c.letter) << static_cast<unsigned>(c.c);
}

} // namespace

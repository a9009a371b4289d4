// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LineBreak.h"

#include <gtest/gtest.h>

namespace {

// Tags in lower case, or runs of x, so that the expected text shows what moved.
struct BreakCase {
    const char* name;
    std::u32string tag;
    // Number of cells on line one, so the character at this index is the first of line two.
    int wrapIndex;
    std::u32string expected;
};

std::u32string Xs(int n)
{
    return std::u32string(static_cast<std::size_t>(n), U'x');
}

// The characters at wrapIndex - 2, wrapIndex - 1 and wrapIndex decide. With 10, the tag changes
// when 9 and 10 are both letters: a letter at 8 puts a hyphen in at 9, while any other character
// at 8 gets a space put in before it, which pushes the word onto line two. Either way the tag
// grows by one character.
TEST(AdjustLineBreak, splitsOrMovesOnlyAWordThatRunsAcrossTheBreak)
{
    const BreakCase cases[] = {
        {"word split with a hyphen", U"abcdefghijkl", 10, U"abcdefghi-jkl"},
        {"word moved by a space", U"abcdefgh ijk", 10, U"abcdefgh  ijk"},
        {"word after an apostrophe moved", U"abcdefgh'ijk", 10, U"abcdefgh 'ijk"},
        {"break between words", U"abcdefghi jk", 10, U"abcdefghi jk"},
        {"non-letter first on line two", U"abcdefghij k", 10, U"abcdefghij k"},
        {"exactly fills line one", U"abcdefghij", 10, U"abcdefghij"},
        {"one letter on line two", U"abcdefghijk", 10, U"abcdefghi-jk"},
        {"digits are not letters", U"abcdefghi12", 10, U"abcdefghi12"},
        {"accented letters are not letters", U"abcdefghi\u00E9k", 10, U"abcdefghi\u00E9k"},
        {"smallest defined break", U"abc", 2, U"a-bc"},
        {"break at 2 after a space", U" bc", 2, U"  bc"},
        {"no break below 2", U"abc", 1, U"abc"},
        {"44 letters never adjusted", Xs(44), 44, Xs(44)},
        {"letters at 42 to 44", Xs(45), 44, Xs(43) + U"-" + Xs(2)},
        {"space at 42", Xs(42) + U" " + Xs(2), 44, Xs(42) + U"  " + Xs(2)},
        {"digit at 42", Xs(42) + U"7" + Xs(2), 44, Xs(42) + U" 7" + Xs(2)},
        {"non-letter at 43", Xs(43) + U"." + Xs(3), 44, Xs(43) + U"." + Xs(3)},
        {"non-letter at 44", Xs(44) + U"!" + Xs(3), 44, Xs(44) + U"!" + Xs(3)},
    };
    for (const auto& c : cases) {
        // AdjustLineBreak edits its argument in place; c.tag stays as written for LaidOutLength
        // below.
        std::u32string tag = c.tag;
        AdjustLineBreak(tag, c.wrapIndex);
        EXPECT_EQ(tag, c.expected) << c.name;
        // LaidOutLength takes the tag before adjustment and must agree with the result: 45 letters
        // at 44 give 46.
        EXPECT_EQ(LaidOutLength(c.tag, c.wrapIndex), c.expected.size()) << c.name;
    }
}

} // namespace

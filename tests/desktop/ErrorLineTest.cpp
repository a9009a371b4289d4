// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorLine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(ErrorLineTest, escapesEveryControlCharacterAndNothingElse)
{
    const struct {
        const char* name;
        std::string text;
        std::string shown;
    } cases[] = {
        {"plain text", "Cannot read /home/ann/tags.txt.", "Cannot read /home/ann/tags.txt."},
        {"line ends and tabs", "a\nb\r\tc", "a\\nb\\r\\tc"},
        {"an escape sequence and a bell", "\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {"NUL and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
        {"C1 controls in UTF-8",
         "\xc2\x9b"
         "2J\xc2\x85",
         "\\u009b2J\\u0085"},
        {"the first and the last C1 control", "\xc2\x80\xc2\x9f", "\\u0080\\u009f"},
        {"a right-to-left override, as a folder's name may hold it", "/tmp/\u202etxt.sgat",
         "/tmp/\\u202etxt.sgat"},
        {"every invisible format, at each end of its ranges",
         "\u200b\u200f\u202a\u202e\u2066\u2069\ufeff",
         "\\u200b\\u200f\\u202a\\u202e\\u2066\\u2069\\ufeff"},
        {"the Arabic letter mark, a bidirectional mark too", "a\u061cb", "a\\u061cb"},
        {"the word joiner and the invisible operators", "\u2060\u2064", "\\u2060\\u2064"},
        {"the soft hyphen, which shows only at a line's end", "ta\u00adgs", "ta\\u00adgs"},
        {"the line and paragraph separators", "a\u2028b\u2029c", "a\\u2028b\\u2029c"},
        {"a format character beyond the first plane (a tag)", "\U000e0001", "\\U000e0001"},
        {"their neighbours stay", "\u200a\u2010\u202f\u2065\ufefe\u061b\u00ac\u2027",
         "\u200a\u2010\u202f\u2065\ufefe\u061b\u00ac\u2027"},
        {"bytes that are no UTF-8 stay, for the character set to show", "bad\xff\xfe",
         "bad\xff\xfe"},
        {"other UTF-8 stays", "é, ß, 🙂, \xc2\xa0", "é, ß, 🙂, \xc2\xa0"},
        {"a backslash stays", "a\\nb", "a\\nb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapeControls(c.text), c.shown) << c.name;
}

// A pipe takes up to PIPE_BUF bytes whole: a longer line is cut to that in the middle, where
// characters begin, keeping its start and its end, and says so.
TEST(ErrorLineTest, cutsALineThatAPipeWouldTakeOnlyInPart)
{
    EXPECT_EXIT(
        {
            SayOnStandardError("start " + std::string(10000, 'x') + " reason");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "^start x{1017}\\.\\.\\.x{3062} reason\n$");
    // Two-byte letters: the cut falls between two of them, never within one.
    EXPECT_EXIT(
        {
            setenv("LC_ALL", "C.UTF-8", 1); // a terminal that shows them as they are
            std::string line;
            for (int i = 0; i < 5000; ++i)
                line += "\u00e9";
            SayOnStandardError(line);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "^(\u00e9){511}\\.\\.\\.(\u00e9){1535}\n$");
    EXPECT_EXIT(
        {
            SayOnStandardError("glorvane: a short line");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "^glorvane: a short line\n$");
}

} // namespace

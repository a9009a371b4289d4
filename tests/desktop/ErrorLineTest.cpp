// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorLine.h"

#include <gtest/gtest.h>

#include <limits.h>

#include <cstdlib>
#include <string>

namespace {

TEST(ErrorLineTest, escapesEveryControlCharacterAndNothingElse)
{
    const struct {
        const char* name;
        // A std::string rather than a C string, since one case holds a NUL: "a\0b\x7f" is given
        // its length of 4, or it would end after the a.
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

// A pipe takes up to PIPE_BUF bytes whole: a longer line, with its line end, is cut to that in the
// middle, where characters begin, keeping its start and its end, and says so.
struct LongLine {
    const char* name;
    std::string line;
    const char* said; // a regular expression for standard error, whole
};

// Runs in the child process of EXPECT_EXIT, so neither LC_ALL nor the exit reaches the test's own
// process. Status 0 says that SayOnStandardError returned.
[[noreturn]] void Say(const LongLine& c)
{
    setenv("LC_ALL", "C.UTF-8", 1); // a terminal that shows UTF-8 as it is
    SayOnStandardError(c.line);
    std::_Exit(0);
}

// For text of more than one byte, which the constructor std::string(count, char) can't repeat: é
// is two bytes, so 5000 of them make 10000.
std::string Repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(ErrorLineTest, cutsALineThatAPipeWouldTakeOnlyInPart)
{
    // The counts in the expected texts hold for this size alone. With 4096 letters and a line end,
    // one byte is too many: 1023 + 3 dots + 3069 + the line end make 4096. For é, 1023 would fall
    // within a letter, so the start keeps 511 letters (1022 bytes) and the end 1535 (3070).
    static_assert(PIPE_BUF == 4096);
    const LongLine cases[] = {
        {"a short line", "glorvane: a short line", "^glorvane: a short line\n$"},
        {"a line that fills the pipe's buffer with its line end", std::string(4095, 'a'),
         "^a{4095}\n$"},
        {"a byte more", std::string(4096, 'a'), "^a{1023}\\.\\.\\.a{3069}\n$"},
        {"a long line", "start " + std::string(10000, 'x') + " reason",
         "^start x{1017}\\.\\.\\.x{3062} reason\n$"},
        {"two-byte letters, cut between two of them, never within one", Repeated("\u00e9", 5000),
         "^(\u00e9){511}\\.\\.\\.(\u00e9){1535}\n$"},
    };
    for (const LongLine& c : cases)
        EXPECT_EXIT(Say(c), ::testing::ExitedWithCode(0), c.said) << c.name;
}

} // namespace

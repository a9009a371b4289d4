#include "StandardStreams.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

// Standard output as a launcher may leave it, in a process of its own; the exit status is the
// errno that writing an answer ends with (0: written).
[[noreturn]] void AnswerTo(const char* output, bool closeIt)
{
    if (output) {
        const int fd = ::open(output, O_WRONLY);
        ::dup2(fd, STDOUT_FILENO);
        ::close(fd);
    }
    if (closeIt)
        ::close(STDOUT_FILENO);
    const ClosedStreams closed = KeepStandardStreamsSafe();
    std::_Exit(WriteToStandardOutput("glorvane 0.1.0\n", closed) ? 0 : errno);
}

TEST(StandardStreamsTest, anAnswerThatCannotBeWrittenIsNoSuccess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(AnswerTo("/dev/null", false), ::testing::ExitedWithCode(0), "") << "written";
    EXPECT_EXIT(AnswerTo("/dev/full", false), ::testing::ExitedWithCode(ENOSPC), "")
        << "a full disk";
    EXPECT_EXIT(AnswerTo(nullptr, true), ::testing::ExitedWithCode(EBADF), "")
        << "closed when the program started";
}

// A closed stream is given /dev/null, so that no connection of the program takes its number; and
// the program knows which was closed.
TEST(StandardStreamsTest, givesEveryClosedStreamDevNullAndSaysWhichWere)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::close(STDIN_FILENO);
            ::close(STDERR_FILENO);
            const ClosedStreams closed = KeepStandardStreamsSafe();
            const bool open =
                ::fcntl(STDIN_FILENO, F_GETFD) >= 0 && ::fcntl(STDERR_FILENO, F_GETFD) >= 0;
            std::_Exit(open && closed.input && !closed.output && closed.error ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The help and standard error's lines reach a terminal in its own character set, what it cannot
// show escaped.
TEST(StandardStreamsTest, writesTextInTheTerminalsCharacterSet)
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
    };
    for (const auto& c : cases)
        EXPECT_EQ(InCharacterSet(c.text, c.codeset), c.bytes) << c.name;
}

// A locale that is not made on the system still names the terminal's character set.
TEST(StandardStreamsTest, readsTheCharacterSetFromALocalesName)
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

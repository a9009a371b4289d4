// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StandardStreams.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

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

} // namespace

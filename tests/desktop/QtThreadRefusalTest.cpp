// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtThreadRefusal.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Only Qt's word that the system refused it a thread ends the game, with the system's words.
TEST(QtThreadRefusalTest, saysWhyQtCannotRunOnlyWhereTheSystemRefusedItAThread)
{
    const struct {
        const char* name;
        const char* said; // by Qt
        // The words in Qt's parentheses go after the last colon, with a full stop added; without
        // parentheses the whole message goes there. Empty where the message does not begin with
        // the thread creation error.
        const char* line;
    } cases[] = {
        {"as Qt says it",
         "QThread::start: Thread creation error (Resource temporarily unavailable)",
         "glorvane: the system refused Qt a thread that it cannot run without: Resource "
         "temporarily unavailable."},
        {"without the system's words", "QThread::start: Thread creation error",
         "glorvane: the system refused Qt a thread that it cannot run without: QThread::start: "
         "Thread creation error."},
        {"another of QThread's", "QThread::start: Thread stack size error (Invalid argument)", ""},
        {"another message", "could not connect to display :0", ""},
        {"the words inside another", "qt: QThread::start: Thread creation error (x)", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WhyQtCannotRun(QString::fromUtf8(c.said)).toStdString(), c.line) << c.name;
}

// Runs in the death test's child. Where EndWhereQtGetsNoThread returns, the exit with 0 tells that
// apart from its own exit with 1, and keeps the promise of noreturn.
[[noreturn]] void Hear(const char* said)
{
    EndWhereQtGetsNoThread(QString::fromUtf8(said));
    std::_Exit(0);
}

TEST(QtThreadRefusalTest, endsWithStatus1WhereTheSystemRefusedQtAThread)
{
    // Has to come before the first EXPECT_EXIT, since it makes the child start the test program
    // afresh rather than go on from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern is matched against the child's standard error, and its anchors let nothing else
    // be written there.
    EXPECT_EXIT(Hear("QThread::start: Thread creation error (Resource temporarily unavailable)"),
                ::testing::ExitedWithCode(1),
                "^glorvane: the system refused Qt a thread that it cannot run without: Resource "
                "temporarily unavailable\\.\n$");
    EXPECT_EXIT(Hear("could not connect to display :0"), ::testing::ExitedWithCode(0), "^$");
}

} // namespace

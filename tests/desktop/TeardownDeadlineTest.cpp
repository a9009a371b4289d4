// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TeardownDeadline.h"

#include "Ending.h"
#include "SignalledApplication.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace {

// Each case runs in a process of its own: after an event loop that ended with `loopStatus`, on
// `closedBy` where that is a signal, it starts a deadline, and its teardown then hangs, ends in
// time (the process then waits past the deadline before it ends with a status of its own), or is
// left out.
struct TeardownCase {
    const char* name;
    int closedBy; // the signal that closed the window, or 0 for an event loop of none
    int loopStatus;
    enum class Teardown { Hangs, InTime, LeftOut } teardown;
    Ending ending;
};

constexpr int kOwnStatus = 7;
const auto kPastTheDeadline = std::chrono::seconds(TeardownDeadline::kTeardownSeconds + 1);

[[noreturn]] void RunCase(const TeardownCase& c)
{
    using Teardown = TeardownCase::Teardown;
    const int status = c.closedBy != 0 ? CloseTheWindowBy(c.closedBy) : c.loopStatus;
    {
        TeardownDeadline teardown;
        teardown.start(status);
        if (c.teardown == Teardown::LeftOut)
            EndWithoutTeardown(status);
        if (c.teardown == Teardown::Hangs) {
            // As a thread that is never joined: a wait well past the deadline.
            std::this_thread::sleep_for(kPastTheDeadline * 3);
            std::_Exit(kOwnStatus);
        }
    }
    std::this_thread::sleep_for(kPastTheDeadline);
    std::_Exit(kOwnStatus);
}

TEST(TeardownDeadlineTest, endsAHangingTeardownAsTheEventLoopEnded)
{
    using Teardown = TeardownCase::Teardown;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TeardownCase cases[] = {
        {"a hang after a game", 0, 0, Teardown::Hangs, ExitsWith(0)},
        {"a hang after a refusal", 0, 1, Teardown::Hangs, ExitsWith(1)},
        {"a teardown in time cancels the deadline", 0, 0, Teardown::InTime, ExitsWith(kOwnStatus)},
        {"a hang after SIGTERM closed the window", SIGTERM, 0, Teardown::Hangs, KilledBy(SIGTERM)},
        {"no teardown after a refusal", 0, 1, Teardown::LeftOut, ExitsWith(1)},
        {"no teardown after SIGINT closed the window", SIGINT, 0, Teardown::LeftOut,
         KilledBy(SIGINT)},
    };
    for (const TeardownCase& c : cases)
        EXPECT_EXIT(RunCase(c), c.ending, "") << c.name;
}

// Qt 6.4's Wayland client may hang or abort as it closes its connection: there Qt is not left to
// tear the application down.
TEST(TeardownDeadlineTest, leavesQtsTeardownOutOnlyOnWaylandBeforeQt65)
{
    const struct {
        const char* name;
        const char* platform;
        QVersionNumber qt;
        bool safe;
    } cases[] = {
        {"Wayland on Qt 6.4", "wayland", {6, 4, 2}, false},
        {"another Wayland plugin on Qt 6.4", "wayland-egl", {6, 4, 2}, false},
        {"Wayland on Qt 6.5", "wayland", {6, 5, 0}, true},
        {"Wayland on Qt 6.8", "wayland", {6, 8, 2}, true},
        {"X11 on Qt 6.4", "xcb", {6, 4, 2}, true},
        {"offscreen on Qt 6.4", "offscreen", {6, 4, 2}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtTearsDownSafely(QString::fromLatin1(c.platform), c.qt), c.safe) << c.name;
}

} // namespace

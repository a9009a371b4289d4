// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TeardownDeadline.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// Each case runs in a process of its own: it starts a deadline with the loop's status, and its
// teardown then hangs, or ends in time and the process waits past the deadline before it ends
// with a status of its own.
struct TeardownCase {
    const char* name;
    int loopStatus;
    bool hangs;
    int status; // how the process ends
};

constexpr int kOwnStatus = 7;
const auto kPastTheDeadline = std::chrono::seconds(TeardownDeadline::kTeardownSeconds + 1);

[[noreturn]] void RunCase(const TeardownCase& c)
{
    {
        TeardownDeadline teardown;
        teardown.start(c.loopStatus);
        if (c.hangs) {
            // As a thread that is never joined: a wait well past the deadline.
            std::this_thread::sleep_for(kPastTheDeadline * 3);
            std::_Exit(kOwnStatus);
        }
    }
    std::this_thread::sleep_for(kPastTheDeadline);
    std::_Exit(kOwnStatus);
}

TEST(TeardownDeadlineTest, endsAHangingTeardownWithTheLoopsStatus)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TeardownCase cases[] = {
        {"a hang after a game", 0, true, 0},
        {"a hang after a refusal", 1, true, 1},
        {"a teardown in time cancels the deadline", 0, false, kOwnStatus},
    };
    for (const TeardownCase& c : cases)
        EXPECT_EXIT(RunCase(c), ::testing::ExitedWithCode(c.status), "") << c.name;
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

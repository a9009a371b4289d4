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

} // namespace

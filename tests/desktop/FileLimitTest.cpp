// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileLimit.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>

namespace {

// The hard limit that a case leaves as it is: only a privileged process may raise one.
constexpr rlim_t kHardAsItIs = 0;

rlim_t HardLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_max;
}

// Under a soft and a hard limit, asks for room: 0 where the soft limit, as returned and as the
// process has it, is `expected`; else what was not.
int RoomUnder(rlim_t soft, rlim_t hard, long expected)
{
    const rlimit limit{.rlim_cur = soft, .rlim_max = hard == kHardAsItIs ? HardLimit() : hard};
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 2;
    if (MakeRoomForFiles() != expected)
        return 3;
    rlimit now{};
    getrlimit(RLIMIT_NOFILE, &now);
    return now.rlim_cur == rlim_t(expected) ? 0 : 4;
}

// Each case in a process of its own, whose limits it may lower for good.
TEST(FileLimitTest, raisesASmallSoftLimitAsFarAsTheHardOneLetsToTheUsual1024)
{
    if (HardLimit() < 2048)
        GTEST_SKIP() << "the hard limit is below 2,048";
    const struct {
        const char* name;
        rlim_t soft, hard;
        long expected;
    } cases[] = {
        {"soft 4, a larger hard limit: the usual 1,024", 4, kHardAsItIs, 1024},
        {"soft 10, hard 2,048: 1,024", 10, 2048, 1024},
        {"soft 4, hard 40: to the hard limit, too few", 4, 40, 40},
        {"soft and hard 8, as ulimit -n 8 sets", 8, 8, 8},
        {"soft 64: enough, left as it is", 64, kHardAsItIs, 64},
        {"soft 2,048: more than the usual, left as it is", 2048, kHardAsItIs, 2048},
    };
    for (const auto& c : cases)
        EXPECT_EXIT(std::_Exit(RoomUnder(c.soft, c.hard, c.expected)), ::testing::ExitedWithCode(0),
                    "")
            << c.name;
}

TEST(FileLimitTest, saysTheLimitAndTheNeed)
{
    EXPECT_EQ(TooFewFiles(8).toStdString(),
              "glorvane: only 8 files may be open at once (ulimit -n), and the game needs 64.");
}

} // namespace

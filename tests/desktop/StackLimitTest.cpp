// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StackLimit.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sys/resource.h>

#include <cstdlib>

namespace {

constexpr rlim_t KiB = 1024;

// Under a soft and a hard limit, asks for room: 0 where the stack that it may take, and that the
// threads started after get, are `expected` KiB; else what was not.
int RoomUnder(rlim_t soft, rlim_t hard, long expected)
{
    const rlimit limit{.rlim_cur = soft, .rlim_max = hard};
    if (setrlimit(RLIMIT_STACK, &limit) != 0)
        return 2;
    if (MakeRoomOnTheStack() != expected)
        return 3;
    rlimit now{};
    getrlimit(RLIMIT_STACK, &now);
    if (now.rlim_cur >> 10 != rlim_t(expected))
        return 4;
    pthread_attr_t attributes;
    std::size_t threadStack = 0;
    pthread_getattr_default_np(&attributes);
    pthread_attr_getstacksize(&attributes, &threadStack);
    pthread_attr_destroy(&attributes);
    const bool raised = soft < kStackNeededKiB * KiB && expected > long(soft / KiB);
    if (raised && threadStack != std::size_t(expected) * KiB)
        return 5;
    return 0;
}

// Each case in a process of its own, whose limits it may lower for good.
TEST(StackLimitTest, raisesASmallSoftLimitAsFarAsTheHardOneLets)
{
    const struct {
        const char* name;
        rlim_t soft, hard;
        long expected;
    } cases[] = {
        {"soft 64 KiB, no hard limit: the usual 8 MiB", 64 * KiB, RLIM_INFINITY, 8192},
        {"soft 64 KiB, hard 1 MiB: to the hard limit", 64 * KiB, 1024 * KiB, 1024},
        {"soft 64 KiB, hard 128 KiB: 128 KiB, too little", 64 * KiB, 128 * KiB, 128},
        {"soft and hard 128 KiB, as ulimit -s 128 sets", 128 * KiB, 128 * KiB, 128},
        {"soft 600 KiB: enough, left as it is", 600 * KiB, RLIM_INFINITY, 600},
        {"no limit: left as it is, more than any need", RLIM_INFINITY, RLIM_INFINITY,
         static_cast<long>(RLIM_INFINITY >> 10)},
    };
    for (const auto& c : cases)
        EXPECT_EXIT(std::_Exit(RoomUnder(c.soft, c.hard, c.expected)), ::testing::ExitedWithCode(0),
                    "")
            << c.name;
}

TEST(StackLimitTest, saysTheLimitAndTheNeed)
{
    EXPECT_EQ(StackTooSmall(128).toStdString(),
              "glorvane: the stack is limited to 128 KiB (ulimit -s), and the game needs 512 KiB.");
}

} // namespace

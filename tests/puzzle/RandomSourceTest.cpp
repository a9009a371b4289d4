// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RandomSource.h"

#include "ClockSeededRandom.h"
#include "Fakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <vector>

namespace {

// Draw scales the value by the count and drops the fraction: 0.5 x 5 = 2.5 gives 2. A product that
// reaches the count, 1.0 x 5 = 5, is held at 4, and a count of 0 gives 0.
TEST(Draw, takesTheIntegerPartAndStaysBelowTheCount)
{
    // The largest double below 1; times 2^53 it is exactly 2^53 - 1, the highest result allowed
    // for that count.
    const double belowOne = std::nextafter(1.0, 0.0);
    const struct {
        double value;
        std::uint64_t count, expected;
    } cases[] = {
        {0.0, 5, 0},
        {0.5, 5, 2},
        {0.99, 5, 4},
        {belowOne, 3, 2},
        {0.7, 0, 0},
        {0.7, 1, 0},
        {belowOne, std::uint64_t{1} << 53, (std::uint64_t{1} << 53) - 1},
        {1.0, 5, 4}, // a source that returns 1 after all
    };
    for (const auto& c : cases) {
        ScriptedRandom random({c.value});
        EXPECT_EQ(Draw(random, c.count), c.expected) << c.value << " x " << c.count;
    }
}

// Advances the generator by four draws, so two results can be compared only when a Reseed comes
// right before each call.
std::vector<double> FirstDraws(ClockSeededRandom& random)
{
    std::vector<double> draws;
    for (int i = 0; i < 4; ++i)
        draws.push_back(random.Next());
    return draws;
}

TEST(ClockSeededRandom, startsTheSameSequenceOnlyForTheSameNanosecond)
{
    std::chrono::nanoseconds now{std::chrono::seconds{45296}}; // 12:34:56
    ClockSeededRandom random([&now] { return now; });
    random.Reseed();
    const auto first = FirstDraws(random);
    random.Reseed();
    EXPECT_EQ(FirstDraws(random), first) << "same time, same sequence";
    now += std::chrono::nanoseconds{1};
    random.Reseed();
    EXPECT_NE(FirstDraws(random), first) << "a nanosecond later, another sequence";
}

TEST(ClockSeededRandom, drawsFromZeroUpToButNotIncludingOne)
{
    ClockSeededRandom random;
    double lowest = 1, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const double x = random.Next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    // With 100000 even draws, the chance that none falls in the lowest thousandth is 0.999^100000,
    // about e^-100.
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
}

TEST(TimeSinceMidnight, liesWithinOneDayAndResolvesLessThanASecond)
{
    using namespace std::chrono;
    bool subSecond = false;
    // One reading may fall on a whole second by chance; twenty in a row would point to a clock
    // without fractions.
    for (int i = 0; i < 20 && !subSecond; ++i) {
        const nanoseconds t = TimeSinceMidnight();
        ASSERT_GE(t, nanoseconds{0});
        // A leap second, 23:59:60, lies 24 hours or more after midnight, hence the extra second.
        ASSERT_LT(t, hours{24} + seconds{1});
        subSecond = t % seconds{1} != nanoseconds{0};
    }
    EXPECT_TRUE(subSecond);
}

// The game reads the clock on a worker thread, so it must not overwrite localtime's shared
// result, which another thread may be reading.
TEST(TimeSinceMidnight, leavesTheSharedLocalTimeAlone)
{
    // One year after the epoch, so its tm_year is 70 or 71 depending on the time zone, and an
    // overwrite with today's date would show.
    const std::time_t longAgo = 86400 * 365;
    const std::tm* shared = std::localtime(&longAgo);
    ASSERT_NE(shared, nullptr);
    const int year = shared->tm_year;
    (void)TimeSinceMidnight();
    EXPECT_EQ(shared->tm_year, year);
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RandomSource.h"

#include <chrono>
#include <functional>
#include <random>

// A 64-bit Mersenne Twister seeded from the time of day in nanoseconds, so that two games started
// within the same second still get different tags and keys.
class ClockSeededRandom : public RandomSource {
public:
    using Clock = std::function<std::chrono::nanoseconds()>;

    explicit ClockSeededRandom(Clock clock = TimeSinceMidnight);

    void Reseed() override;
    double Next() override;

private:
    Clock clock;
    std::mt19937_64 generator;
};

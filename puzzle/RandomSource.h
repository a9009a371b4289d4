// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>

// The game's random numbers: uniform in [0, 1), reseeded from the clock when a new game asks.
// Tests replace it with a scripted source.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Starts a new sequence seeded from the clock.
    virtual void Reseed() = 0;
    // Returns the next number, uniform in [0, 1).
    virtual double Next() = 0;
};

// Returns the integer part of Next() * count, in 0..count - 1, or 0 when count is 0. Stays in
// range even when the source returns 1.
std::uint64_t Draw(RandomSource& random, std::uint64_t count);

// Returns the local time of day since midnight, at the system clock's full resolution.
std::chrono::nanoseconds TimeSinceMidnight();

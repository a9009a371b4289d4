#pragma once

#include <chrono>
#include <cstdint>

// The game's source of chance: uniform numbers in [0, 1), reseeded from the clock where a new
// game asks for it. Tests replace it with a scripted source.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Starts a fresh sequence seeded from the clock.
    virtual void Reseed() = 0;
    // The next number, uniform in [0, 1).
    virtual double Next() = 0;
};

// The integer part of Next() x count: 0..count - 1, and 0 when count is 0. Kept in that range
// even for a source that returns 1.
std::uint64_t Draw(RandomSource& random, std::uint64_t count);

// The local time of day as a duration since midnight, to the system clock's full resolution.
std::chrono::nanoseconds TimeSinceMidnight();

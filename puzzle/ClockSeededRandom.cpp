// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClockSeededRandom.h"

ClockSeededRandom::ClockSeededRandom(Clock clock) : clock(std::move(clock))
{
    Reseed();
}

void ClockSeededRandom::Reseed()
{
    generator.seed(static_cast<std::uint64_t>(clock().count()));
}

double ClockSeededRandom::Next()
{
    // The top 53 bits as a fraction: exactly uniform on a grid of 2^-53, and never 1.
    return static_cast<double>(generator() >> 11) * 0x1.0p-53;
}

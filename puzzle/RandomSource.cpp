// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RandomSource.h"

#include <time.h>

#include <algorithm>
#include <ctime>

std::uint64_t Draw(RandomSource& random, std::uint64_t count)
{
    if (count == 0)
        return 0;
    const auto r = static_cast<std::uint64_t>(random.Next() * static_cast<double>(count));
    return std::min(r, count - 1);
}

std::chrono::nanoseconds TimeSinceMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    const auto fraction = std::max(
        nanoseconds{0}, duration_cast<nanoseconds>(now - system_clock::from_time_t(whole)));
    seconds ofDay{whole % 86400}; // UTC when the local time is unknown
    // localtime_r: the game draws on a worker thread, and localtime's result is shared.
    if (std::tm local{}; localtime_r(&whole, &local))
        ofDay = hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
    return ofDay + fraction;
}

// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoftLimit.h"

#include <algorithm>

SoftLimit RaiseSoftLimit(Resource resource, rlim_t needed, rlim_t usual)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0)
        return {RLIM_INFINITY, false}; // unknown: the game tries
    // RLIM_INFINITY is the largest value: no soft limit is never too small, and no hard limit lets
    // the soft one go to the usual value.
    const rlim_t wanted = std::min(limit.rlim_max, usual);
    if (limit.rlim_cur >= needed || wanted <= limit.rlim_cur)
        return {limit.rlim_cur, false};
    const rlimit raised{.rlim_cur = wanted, .rlim_max = limit.rlim_max};
    if (setrlimit(resource, &raised) != 0)
        return {limit.rlim_cur, false};
    return {wanted, true};
}

// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/resource.h>

// A resource limit of the process (getrlimit), by its RLIMIT_ name.
using Resource = decltype(RLIMIT_NOFILE);

struct SoftLimit {
    rlim_t value; // RLIM_INFINITY where there is none, or it cannot be read
    bool raised;
};

// Where the soft limit of `resource` (ulimit -S) is below `needed`, raises it as far as the hard
// limit allows, to `usual` at most (the usual default, which programs and libraries expect).
// Returns the soft limit as it is then.
SoftLimit RaiseSoftLimit(Resource resource, rlim_t needed, rlim_t usual);

// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/wait.h>

// How a death test's process is to end: with an exit status, or by a signal. A predicate for
// EXPECT_EXIT, which hands it the status that waitpid gives.
struct Ending {
    int status = 0; // the exit status, where `signal` is 0
    int signal = 0; // the signal that ends it, or 0

    bool operator()(int wait) const
    {
        return signal != 0 ? WIFSIGNALED(wait) && WTERMSIG(wait) == signal
                           : WIFEXITED(wait) && WEXITSTATUS(wait) == status;
    }
};

constexpr Ending ExitsWith(int status)
{
    return {status, 0};
}

constexpr Ending KilledBy(int signal)
{
    return {0, signal};
}

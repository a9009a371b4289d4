// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StackLimit.h"

#include "Translations.h"

#include <pthread.h>
#include <sys/resource.h>

#include <algorithm>
#include <limits>

namespace {

constexpr rlim_t kUsualStack = rlim_t{8} << 20;

// Threads started from now on get stacks of `bytes`: glibc took their default size from the limit
// at start-up.
void GiveLaterThreads(rlim_t bytes)
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    if (pthread_attr_setstacksize(&attributes, bytes) == 0)
        pthread_setattr_default_np(&attributes);
    pthread_attr_destroy(&attributes);
}

} // namespace

long MakeRoomOnTheStack()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_STACK, &limit) != 0)
        return std::numeric_limits<long>::max(); // unknown: the game tries
    // RLIM_INFINITY is the largest value: no soft limit is never too small, and no hard limit lets
    // the soft one go to the usual size.
    const rlim_t wanted = std::min(limit.rlim_max, kUsualStack);
    if (limit.rlim_cur < rlim_t{kStackNeededKiB} << 10 && wanted > limit.rlim_cur) {
        const rlimit raised{.rlim_cur = wanted, .rlim_max = limit.rlim_max};
        if (setrlimit(RLIMIT_STACK, &raised) == 0) {
            limit.rlim_cur = wanted; // the main thread's stack grows to it from now on
            GiveLaterThreads(wanted);
        }
    }
    return static_cast<long>(limit.rlim_cur >> 10);
}

QString StackTooSmall(long limitKiB)
{
    //: Said in the terminal when the game will not start: %1 and %2 are sizes in KiB (1,024
    //: bytes), the stack's limit and what the game needs; "ulimit -s" is the shell's command that
    //: sets the limit, and stays as it is.
    return Translated("StartUp",
                      QT_TRANSLATE_NOOP("StartUp", "glorvane: the stack is limited to %1 KiB "
                                                   "(ulimit -s), and the game needs %2 KiB."))
        .arg(limitKiB)
        .arg(kStackNeededKiB);
}

// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StackLimit.h"

#include "SoftLimit.h"
#include "Translations.h"

#include <pthread.h>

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
    const SoftLimit stack =
        RaiseSoftLimit(RLIMIT_STACK, rlim_t{kStackNeededKiB} << 10, kUsualStack);
    if (stack.raised)
        GiveLaterThreads(stack.value); // the main thread's stack grows to it from now on
    return static_cast<long>(stack.value >> 10);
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

#include "StackLimit.h"

#include "Translations.h"

#include <pthread.h>
#include <sys/resource.h>

#include <algorithm>

namespace {

constexpr rlim_t kUsualStack = rlim_t{8} << 20;

long InKiB(rlim_t bytes)
{
    return bytes == RLIM_INFINITY ? -1 : static_cast<long>(bytes >> 10);
}

} // namespace

long MakeRoomOnTheStack()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_STACK, &limit) != 0)
        return -1; // cannot be known: the game tries
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < rlim_t{kStackNeededKiB} << 10) {
        const rlim_t wanted =
            limit.rlim_max == RLIM_INFINITY ? kUsualStack : std::min(limit.rlim_max, kUsualStack);
        if (wanted > limit.rlim_cur) {
            const rlimit raised{.rlim_cur = wanted, .rlim_max = limit.rlim_max};
            if (setrlimit(RLIMIT_STACK, &raised) == 0) {
                limit.rlim_cur = wanted;
                // The main thread's stack grows to the new limit; the C library took the size of
                // the other threads' stacks from the old one when the program started.
                pthread_attr_t attributes;
                if (pthread_attr_init(&attributes) == 0) {
                    if (pthread_attr_setstacksize(&attributes, wanted) == 0)
                        pthread_setattr_default_np(&attributes);
                    pthread_attr_destroy(&attributes);
                }
            }
        }
    }
    return InKiB(limit.rlim_cur);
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

// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MemoryLimit.h"

#include "Translations.h"

namespace {

rlim_t SoftLimitOf(decltype(RLIMIT_AS) resource)
{
    rlimit limit{};
    return getrlimit(resource, &limit) == 0 ? limit.rlim_cur : RLIM_INFINITY;
}

bool Below(rlim_t limit, long neededMiB)
{
    return limit < rlim_t(neededMiB) << 20;
}

QString InMiB(rlim_t bytes)
{
    return QString::number(bytes >> 20);
}

} // namespace

MemoryLimits SoftMemoryLimits()
{
    return {.addressSpace = SoftLimitOf(RLIMIT_AS), .data = SoftLimitOf(RLIMIT_DATA)};
}

QString MemoryTooSmall(const MemoryLimits& limits)
{
    if (Below(limits.addressSpace, kAddressSpaceNeededMiB)) {
        //: Said in the terminal when the game will not start: %1 and %2 are sizes in MiB (1,024
        //: KiB), the limit and what the game needs; "ulimit -v" is the shell's command that sets
        //: the limit, and stays as it is.
        return Translated("StartUp", QT_TRANSLATE_NOOP("StartUp", "glorvane: the address space "
                                                                  "is limited to %1 MiB (ulimit "
                                                                  "-v), and the game needs %2 "
                                                                  "MiB."))
            .arg(InMiB(limits.addressSpace))
            .arg(kAddressSpaceNeededMiB);
    }
    if (Below(limits.data, kDataNeededMiB)) {
        //: Said in the terminal when the game will not start: %1 and %2 are sizes in MiB (1,024
        //: KiB), the limit on the memory that the game writes to, and what it needs; "ulimit -d"
        //: is the shell's command that sets the limit, and stays as it is.
        return Translated("StartUp", QT_TRANSLATE_NOOP("StartUp", "glorvane: the data segment is "
                                                                  "limited to %1 MiB (ulimit -d), "
                                                                  "and the game needs %2 MiB."))
            .arg(InMiB(limits.data))
            .arg(kDataNeededMiB);
    }
    return {};
}

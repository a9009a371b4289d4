// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileLimit.h"

#include "SoftLimit.h"
#include "Translations.h"

#include <sys/select.h>

#include <algorithm>
#include <limits>

long MakeRoomForFiles()
{
    const SoftLimit files = RaiseSoftLimit(RLIMIT_NOFILE, kFilesNeeded, FD_SETSIZE);
    return static_cast<long>(std::min<rlim_t>(files.value, std::numeric_limits<long>::max()));
}

QString TooFewFiles(long limit)
{
    //: Said in the terminal when the game will not start: %1 and %2 are counts of files, the
    //: limit and what the game needs; "ulimit -n" is the shell's command that sets the limit, and
    //: stays as it is.
    return Translated("StartUp",
                      QT_TRANSLATE_NOOP("StartUp", "glorvane: only %1 files may be open at once "
                                                   "(ulimit -n), and the game needs %2."))
        .arg(limit)
        .arg(kFilesNeeded);
}

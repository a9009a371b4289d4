// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StandardStreams.h"

#include "TerminalCharacterSet.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

ClosedStreams KeepStandardStreamsSafe()
{
    ClosedStreams closed;
    bool* const wasClosed[] = {&closed.input, &closed.output, &closed.error};
    for (int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(descriptor, F_GETFD) < 0 && errno == EBADF) {
            *wasClosed[descriptor] = true;
            // open takes the lowest number that is free: this one.
            const int opened =
                ::open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
            // Where /dev/null could not be opened for a lower descriptor, that number is still
            // free and this open may take it.
            if (opened >= 0 && opened != descriptor)
                ::close(opened);
        }
    }
    std::signal(SIGPIPE, SIG_IGN);
    return closed;
}

bool WriteToStandardOutput(std::string_view utf8, const ClosedStreams& closed)
{
    if (closed.output) {
        errno = EBADF;
        return false;
    }
    const std::string text = InCharacterSet(utf8, PlayersCharacterSet());
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    // fflush may overwrite errno, so fwrite's reason is kept and put back; a flush that fails
    // alone leaves its own.
    const int error = errno;
    if (std::fflush(stdout) != 0 || !written) {
        if (!written)
            errno = error;
        return false;
    }
    return true;
}

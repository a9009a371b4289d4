// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// The standard streams as a launcher may leave them: closed, or a pipe whose reader has gone.

// Which of them were closed when the program started.
struct ClosedStreams {
    bool input = false;
    bool output = false;
    bool error = false;
};

// Opens /dev/null on each standard stream that is closed, so that no connection of the program
// (the X server's, say) takes its number and receives what is meant for it, and ignores SIGPIPE.
// Call it first, before anything else opens a file.
ClosedStreams KeepStandardStreamsSafe();

// Writes `text`, UTF-8, to standard output in the player's character set (TerminalCharacterSet.h),
// whole, and flushes it. False, with errno, when that fails (a full disk, a pipe whose reader has
// gone) or standard output was closed when the program started (EBADF).
bool WriteToStandardOutput(std::string_view text, const ClosedStreams& closed);

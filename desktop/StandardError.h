// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// Standard error, written without ever waiting: for a pipe that nobody reads, a terminal held with
// Ctrl+S, a full disk.

// Writes as much of `bytes` to standard error as it takes at once; the rest is lost. A pipe or a
// terminal is written through a description of its own, opened non-blocking (the one it shares
// with the shell keeps its flags); a socket with MSG_DONTWAIT; a file as it is, which never makes
// a writer wait. Without /proc, a pipe or a terminal is polled first.
void WriteToStandardErrorNow(std::string_view bytes);

// Keeps what the libraries write to standard error (fontconfig's warnings, the C++ library's last
// words) from making the game wait, without changing the flags of a description that other
// processes share: standard error becomes a pipe, which a thread empties into the real one as
// WriteToStandardErrorNow does, waiting 100 ms at most for a slow reader. At exit, standard error
// is the real one again, once what was written is through. Nothing changes where standard error
// is a file or /dev/null, or where the thread cannot start. std::terminate's message goes
// straight to the real standard error. Call it after KeepStandardStreamsSafe, before any other
// thread starts.
void KeepLibrariesFromWaitingOnStandardError();

// Makes standard error the real one again, once what was written to the pipe is through (a second
// at most), as is done at exit. For a process about to end otherwise: by a signal, say. Does
// nothing where standard error was left as it was.
void PutBackStandardError();

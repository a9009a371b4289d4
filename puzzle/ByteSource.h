// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Outcome.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The bytes of a tag file: a file, or bytes in memory. A reader opens it, reads it to the end,
// and may open it again to read it once more from the start.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    // Looks the source up again, for a source that can be in more than one place. Called before
    // each new game opens the source; does nothing by default.
    virtual void Find() {}
    // Opens the source at its first byte, closing it first if it is open. On failure the outcome
    // gives the reason, such as the system's error for a file that cannot be opened.
    virtual Outcome Open() = 0;
    // Returns the size of the open source in bytes, or 0 when the system does not know it, as for
    // the files in /proc that are generated as they are read.
    virtual std::uint64_t Size() const = 0;
    // Reads up to `size` bytes into `buffer` and sets `count` to the number read, 0 at the end.
    // Closes the source on failure.
    virtual Outcome Read(char* buffer, std::size_t size, std::size_t& count) = 0;
    virtual void Close() = 0;
    // Returns the name that the player is told: for a file, its path, as the file system has it
    // (bytes, which need not be UTF-8).
    virtual std::string Name() const = 0;
};

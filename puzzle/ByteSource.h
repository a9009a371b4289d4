#pragma once

#include "Outcome.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Where the bytes of a tag file come from: a file, or bytes in memory. Whoever reads it opens it,
// reads it to its end, and may open it again to read it once more from the start.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    // Looks for the source anew, where it may be in more than one place; each new game calls
    // it before it opens the source. Nothing to do for a source in one place.
    virtual void Find() {}
    // Opens the source to read from its first byte, closing it first if it is open. A failure
    // gives the reason, such as the system's for a file that cannot be opened.
    virtual Outcome Open() = 0;
    // The number of bytes that the open source holds when the system knows it; 0 when it does
    // not, as for the files of /proc that are made as they are read.
    virtual std::uint64_t Size() const = 0;
    // Reads up to `size` bytes into `buffer` and sets `count` to the number read, 0 at the end.
    // A failure closes the source.
    virtual Outcome Read(char* buffer, std::size_t size, std::size_t& count) = 0;
    virtual void Close() = 0;
    // What the player is told the source is, in UTF-8: for a file, its full path.
    virtual std::string Name() const = 0;
};

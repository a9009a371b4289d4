// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ByteSource.h"
#include "Outcome.h"
#include "TagFile.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// How a TagFileReader reads: in pieces of `bufferBytes` (less than 4 is taken as 4), keeping no
// line longer than `longestLine` bytes, and refusing a source larger than `mostBytes`. The
// defaults are the tag file's (TagFile.h).
struct ReadLimits {
    std::size_t bufferBytes = kTagFileBufferBytes;
    std::size_t longestLine = kMaxTagBytes;
    std::uint64_t mostBytes = kMaxTagFileBytes;
};

// One line of the tag file, without its line end.
struct TagLine {
    std::string_view bytes; // valid until the reader reads on; empty when tooLong
    bool tooLong = false;   // longer than longestLine bytes
};

// Reads a tag file one line at a time through a fixed-size buffer, so that its memory use does
// not depend on the size of the file or of its lines.
//
// LF, CR LF and a lone CR each end a line; a line end at the end of the file starts no further
// line. A UTF-8 byte-order mark at the start of the file is skipped. A UTF-16 one, in either byte
// order, makes the whole file UTF-16: its lines, with the same line ends, come out as UTF-8, with
// U+FFFD for a code unit that is no character (a lone surrogate, an odd last byte). Without a
// mark, a file whose first two bytes hold one NUL is UTF-16 too, as no text in UTF-8 or an 8-bit
// code starts so: little-endian when the second byte is NUL, big-endian when the first is (its
// first character is below U+0100, as in Latin text).
//
// Before each piece that it reads from the source, the reader calls `keepReading`, if set; when
// that returns false, the reading is abandoned.
//
// For CountLines and FindLine, a line counts when it is not empty, not too long, and fits(bytes)
// returns true.
class TagFileReader {
public:
    TagFileReader(ByteSource& source, const ReadLimits& limits,
                  std::function<bool()> keepReading = {});
    ~TagFileReader();
    TagFileReader(const TagFileReader&) = delete;
    TagFileReader& operator=(const TagFileReader&) = delete;

    // Opens the source to read it from the start, without reading yet. Fails when the source
    // cannot be opened or its size is known to exceed mostBytes; no line is read then.
    Outcome Start();

    // Calls visit(line) for each following line until it returns false or the file ends; a
    // later call continues after the last line visited.
    template <typename Visit> void ForEachLine(Visit&& visit);

    // Returns the number of following lines that count, to the end of the file.
    template <typename Fits> std::uint64_t CountLines(Fits&& fits);

    // Reads on to the n-th following line that counts (n >= 1) and puts it in `line`; returns
    // false when there are fewer. A later call continues after it.
    template <typename Fits> bool FindLine(std::uint64_t n, Fits&& fits, TagLine& line);

    // Done while all is well and at the end of a file read whole. Otherwise, why the reading
    // stopped: the source failed, the file is larger than mostBytes (TooLarge), or the reading
    // was abandoned. Lines read before a failure are given; a line that it cut short is not.
    const Outcome& outcome() const { return state; }

private:
    enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

    // Puts the next line in `line`, including one that spans pieces or ends at a CR; returns
    // false at the end of the file or when the reading stops.
    bool NextLine(TagLine& line);
    // Returns the first CR or LF in [from, end) of the buffer, or nullptr.
    const char* FindLineEnd(const char* from);
    // Puts in `line` the part of the line held from earlier pieces followed by `length` bytes at
    // `from`, and clears the held part.
    void TakeLine(const char* from, std::size_t length, TagLine& line);
    template <typename Fits> static bool Counts(const TagLine& line, Fits& fits);

    // Reads the next piece into the buffer; returns false at the end of the file or when the
    // reading stops.
    bool Refill();
    bool ReadRaw(char* into, std::size_t size, std::size_t& count);
    bool SniffEncoding();
    // Reads the file on as UTF-16 in `byteOrder`, from the buffer's first piece after its mark of
    // `markBytes`.
    bool StartUtf16(Encoding byteOrder, std::size_t markBytes);
    bool RefillFromUtf16();
    // Stops the reading with outcome `why`.
    void Stop(Outcome why);
    // Stops the reading at the end of the source; returns false.
    bool Ended();
    Outcome TooLarge() const;

    ByteSource& source;
    ReadLimits limits;
    std::function<bool()> keepReading;
    Outcome state;
    bool reading = false;           // open, and not at its end
    std::unique_ptr<char[]> buffer; // bufferBytes, allocated by the first Start
    std::size_t pos = 0;            // the next byte to look at in buffer
    std::size_t end = 0;            // bytes in buffer
    const char* nextCR = nullptr;   // the first CR at or after pos, or buffer + end
    std::uint64_t taken = 0;        // bytes read from the source since Start
    bool atStart = true;            // nothing read yet: a byte-order mark may follow

    // The line in progress, when it began in an earlier piece: its length so far and up to
    // longestLine + 1 of its bytes, enough for the line or to tell that it is too long.
    std::uint64_t earlierLength = 0;
    std::string earlier;
    bool afterCR = false; // the last line ended at a CR: an LF right after it belongs to it
    std::string joined;   // the earlier bytes and the buffer's, for a TagLine to point into

    // UTF-16 only: the bytes read but not yet converted to UTF-8 (part of a code unit, a high
    // surrogate waiting for its pair), and whether the source has ended.
    Encoding encoding = Encoding::Utf8;
    std::unique_ptr<char[]> raw; // bufferBytes + 8, allocated when a file is first UTF-16
    std::size_t rawSize = 0;
    bool rawEnded = false;
};

template <typename Fits> bool TagFileReader::Counts(const TagLine& line, Fits& fits)
{
    return !line.tooLong && !line.bytes.empty() && fits(line.bytes);
}

template <typename Visit> void TagFileReader::ForEachLine(Visit&& visit)
{
    for (TagLine line;;) {
        // Fast path: the lines that end at an LF in a piece with no CR from here on. afterCR is
        // false here, as a line that ended at a CR leaves nextCR at that CR.
        const char* last = buffer.get() + end;
        if (nextCR == last && pos < end) {
            const char* from = buffer.get() + pos;
            while (const auto* lf = static_cast<const char*>(
                       std::memchr(from, '\n', static_cast<std::size_t>(last - from)))) {
                const auto length = static_cast<std::size_t>(lf - from);
                const bool tooLong = length > limits.longestLine;
                const TagLine found{tooLong ? std::string_view() : std::string_view(from, length),
                                    tooLong};
                from = lf + 1;
                if (!visit(found)) {
                    pos = static_cast<std::size_t>(from - buffer.get());
                    return;
                }
            }
            pos = static_cast<std::size_t>(from - buffer.get());
        }
        // Anything else, one line at a time.
        if (!NextLine(line) || !visit(line))
            return;
    }
}

template <typename Fits> std::uint64_t TagFileReader::CountLines(Fits&& fits)
{
    std::uint64_t count = 0;
    ForEachLine([&](const TagLine& line) {
        count += Counts(line, fits) ? 1 : 0;
        return true;
    });
    return count;
}

template <typename Fits> bool TagFileReader::FindLine(std::uint64_t n, Fits&& fits, TagLine& line)
{
    std::uint64_t count = 0;
    bool found = false;
    ForEachLine([&](const TagLine& seen) {
        found = Counts(seen, fits) && ++count == n;
        if (found)
            line = seen;
        return !found;
    });
    return found;
}

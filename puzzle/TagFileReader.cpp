// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TagFileReader.h"

#include "TextEncoding.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

TagFileReader::TagFileReader(ByteSource& source, const ReadLimits& limits,
                             std::function<bool()> keepReading)
    : source(source), limits(limits), keepReading(std::move(keepReading))
{
    this->limits.bufferBytes = std::max<std::size_t>(this->limits.bufferBytes, 4);
}

TagFileReader::~TagFileReader()
{
    source.Close();
}

Outcome TagFileReader::Start()
{
    state = {};
    reading = false;
    pos = end = 0;
    taken = 0;
    atStart = true;
    earlierLength = 0;
    earlier.clear();
    afterCR = false;
    encoding = Encoding::Utf8;
    rawSize = 0;
    rawEnded = false;

    if (Outcome opened = source.Open(); !opened.done()) {
        state = std::move(opened);
        return state;
    }
    if (source.Size() > limits.mostBytes) {
        Stop(TooLarge());
        return state;
    }
    if (!buffer)
        buffer = std::make_unique_for_overwrite<char[]>(limits.bufferBytes);
    reading = true;
    return state;
}

Outcome TagFileReader::TooLarge() const
{
    return Outcome::Failure(Refusal{.kind = Refusal::Kind::TooLarge, .limit = limits.mostBytes});
}

bool TagFileReader::Ended()
{
    reading = false;
    source.Close();
    return false;
}

void TagFileReader::Stop(Outcome why)
{
    state = std::move(why);
    reading = false;
    source.Close();
}

bool TagFileReader::ReadRaw(char* into, std::size_t size, std::size_t& count)
{
    count = 0;
    if (keepReading && !keepReading()) {
        Stop(Outcome::Abandonment());
        return false;
    }
    if (Outcome read = source.Read(into, size, count); !read.done()) {
        Stop(std::move(read));
        return false;
    }
    taken += count;
    if (taken > limits.mostBytes) {
        // A source of unknown size, or one that grew while it was read.
        Stop(TooLarge());
        return false;
    }
    return true;
}

bool TagFileReader::SniffEncoding()
{
    // Read at least the three bytes that a mark may take, unless the file is shorter.
    for (std::size_t count = 1; end < 3 && count > 0; end += count) {
        if (!ReadRaw(buffer.get() + end, limits.bufferBytes - end, count))
            return false;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer.get());
    if (end >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        pos = 3;
    } else if (end >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        return StartUtf16(Encoding::Utf16LittleEndian, 2);
    } else if (end >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) {
        return StartUtf16(Encoding::Utf16BigEndian, 2);
    } else if (end >= 2 && bytes[0] != 0 && bytes[1] == 0) {
        return StartUtf16(Encoding::Utf16LittleEndian, 0);
    } else if (end >= 2 && bytes[0] == 0 && bytes[1] != 0) {
        return StartUtf16(Encoding::Utf16BigEndian, 0);
    }
    return end > 0 || Ended();
}

bool TagFileReader::StartUtf16(Encoding byteOrder, std::size_t markBytes)
{
    encoding = byteOrder;
    // raw holds what is not yet converted: at first the piece without the mark, later at most
    // half a buffer and a few bytes.
    if (!raw)
        raw = std::make_unique_for_overwrite<char[]>(limits.bufferBytes + 8);
    rawSize = end - markBytes;
    std::memcpy(raw.get(), buffer.get() + markBytes, rawSize);
    end = 0;
    return RefillFromUtf16();
}

bool TagFileReader::RefillFromUtf16()
{
    const std::size_t room = limits.bufferBytes;
    const auto unitAt = [&](std::size_t at) {
        const auto first = static_cast<unsigned char>(raw[at]);
        const auto second = static_cast<unsigned char>(raw[at + 1]);
        return static_cast<char16_t>(encoding == Encoding::Utf16LittleEndian ? first | second << 8
                                                                             : first << 8 | second);
    };
    const auto put = [&](char32_t c) {
        const std::string utf8 = EncodeUtf8(c);
        std::memcpy(buffer.get() + end, utf8.data(), utf8.size());
        end += utf8.size();
    };
    for (;;) {
        // Convert each whole character in raw while the buffer has room for one more.
        std::size_t used = 0;
        while (end + 4 <= room && rawSize - used >= 2) {
            const char16_t unit = unitAt(used);
            if (IsHighSurrogate(unit)) {
                if (rawSize - used < 4 && !rawEnded)
                    break; // its pair may be in the next piece
                if (rawSize - used >= 4 && IsLowSurrogate(unitAt(used + 2))) {
                    put(0x10000 + ((unit - 0xD800) << 10) + (unitAt(used + 2) - 0xDC00));
                    used += 4;
                    continue;
                }
                put(0xFFFD);
            } else {
                put(IsLowSurrogate(unit) ? char32_t{0xFFFD} : char32_t{unit});
            }
            used += 2;
        }
        if (rawEnded && rawSize - used == 1 && end + 4 <= room) {
            put(0xFFFD); // an odd last byte
            ++used;
        }
        rawSize -= used;
        std::memmove(raw.get(), raw.get() + used, rawSize);
        if (end > 0)
            return true;
        if (rawEnded)
            return Ended();
        // Read no more than fits the buffer once converted: up to three UTF-8 bytes for two.
        const std::size_t wanted = std::max<std::size_t>(room / 2, 2);
        std::size_t count = 0;
        if (!ReadRaw(raw.get() + rawSize, wanted, count))
            return false;
        rawSize += count;
        rawEnded = count == 0;
    }
}

bool TagFileReader::Refill()
{
    if (!reading)
        return false;
    pos = end = 0;
    bool more;
    if (atStart) {
        atStart = false;
        more = SniffEncoding();
    } else if (encoding != Encoding::Utf8) {
        more = RefillFromUtf16();
    } else {
        more = ReadRaw(buffer.get(), limits.bufferBytes, end) && (end > 0 || Ended());
    }
    // Most files have no CR at all: one search a piece finds that out.
    const char* last = buffer.get() + end;
    nextCR =
        more ? static_cast<const char*>(std::memchr(buffer.get() + pos, '\r', end - pos)) : last;
    if (!nextCR)
        nextCR = last;
    return more;
}

const char* TagFileReader::FindLineEnd(const char* from)
{
    const char* last = buffer.get() + end;
    if (nextCR < from) {
        nextCR = static_cast<const char*>(
            std::memchr(from, '\r', static_cast<std::size_t>(last - from)));
        if (!nextCR)
            nextCR = last;
    }
    // An LF before the next CR, or else that CR.
    const auto* lf =
        static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(nextCR - from)));
    if (lf)
        return lf;
    return nextCR < last ? nextCR : nullptr;
}

void TagFileReader::TakeLine(const char* from, std::size_t length, TagLine& line)
{
    line.tooLong = earlierLength + length > limits.longestLine;
    if (line.tooLong) {
        line.bytes = {};
    } else if (earlierLength == 0) {
        line.bytes = std::string_view(from, length);
    } else {
        joined.assign(earlier).append(from, length);
        line.bytes = joined;
    }
    earlierLength = 0;
    earlier.clear();
}

bool TagFileReader::NextLine(TagLine& line)
{
    for (;;) {
        if (pos == end && !Refill()) {
            // A last line without a line end; none when the reading failed or was abandoned.
            if (!state.done() || earlierLength == 0)
                return false;
            TakeLine(buffer.get(), 0, line);
            return true;
        }
        const char* from = buffer.get() + pos;
        if (afterCR) {
            afterCR = false;
            if (*from == '\n') { // the LF of a CR LF
                ++pos;
                continue;
            }
        }
        const char* lineEnd = FindLineEnd(from);
        if (!lineEnd) {
            // The line continues in the next piece.
            const std::size_t length = end - pos;
            earlierLength += length;
            if (earlier.size() <= limits.longestLine)
                earlier.append(from, std::min(length, limits.longestLine + 1 - earlier.size()));
            pos = end;
            continue;
        }
        TakeLine(from, static_cast<std::size_t>(lineEnd - from), line);
        afterCR = *lineEnd == '\r';
        pos = static_cast<std::size_t>(lineEnd - buffer.get()) + 1;
        return true;
    }
}

#include "TagFileReader.h"

#include "TextEncoding.h"

#include <algorithm>

namespace {

// A size as a player would say it: "64 MiB", "12 KiB", "100 bytes".
std::string InWords(std::uint64_t bytes)
{
    if (bytes != 0 && bytes % (std::uint64_t{1} << 20) == 0)
        return std::to_string(bytes >> 20) + " MiB";
    if (bytes != 0 && bytes % (std::uint64_t{1} << 10) == 0)
        return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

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
    this->limits.longestLine = std::max(this->limits.longestLine, kLineEndBlock);
}

TagFileReader::~TagFileReader()
{
    source.Close();
}

Outcome TagFileReader::Start()
{
    state = {};
    reading = false;
    pos = end = bufferStart = 0;
    taken = 0;
    atStart = true;
    carry = {};
    lineStart = 0;
    earlier.clear();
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
        buffer.reset(new (kBufferAlignment) char[limits.bufferBytes]);
    reading = true;
    return state;
}

Outcome TagFileReader::TooLarge() const
{
    return Outcome::Failure("it is larger than " + InWords(limits.mostBytes) +
                            ", the most that a tag file may be");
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
        // A source whose size the system does not know, or one that grew while it was read.
        Stop(TooLarge());
        return false;
    }
    return true;
}

bool TagFileReader::Refill()
{
    if (!reading)
        return false;
    pos = end = 0;
    if (atStart) {
        atStart = false;
        return SniffByteOrderMark();
    }
    if (encoding != Encoding::Utf8)
        return RefillFromUtf16();
    if (!ReadRaw(buffer.get(), limits.bufferBytes, end))
        return false;
    return end > 0 || Ended();
}

bool TagFileReader::SniffByteOrderMark()
{
    // The first buffer, with at least the three bytes that a mark may take unless the file is
    // shorter.
    for (std::size_t count = 1; end < 3 && count > 0; end += count) {
        if (!ReadRaw(buffer.get() + end, limits.bufferBytes - end, count))
            return false;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer.get());
    if (end >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        pos = 3;
    } else if (end >= 2 &&
               ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))) {
        encoding = bytes[0] == 0xFF ? Encoding::Utf16LittleEndian : Encoding::Utf16BigEndian;
        // What is left of a piece waits here: at first all but the mark, later never more than
        // half a buffer and a few bytes.
        if (!raw)
            raw = std::make_unique_for_overwrite<char[]>(limits.bufferBytes + 8);
        rawSize = end - 2;
        std::memcpy(raw.get(), buffer.get() + 2, rawSize);
        end = 0;
        return RefillFromUtf16();
    }
    return end > 0 || Ended();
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
        // Every whole character of `raw`, while the buffer has room for one more.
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
            put(0xFFFD); // a last byte of half a code unit
            ++used;
        }
        rawSize -= used;
        std::memmove(raw.get(), raw.get() + used, rawSize);
        if (end > 0)
            return true;
        if (rawEnded)
            return Ended();
        // More bytes: as many as can become UTF-8 in the buffer at three bytes for two.
        const std::size_t wanted = std::max<std::size_t>(room / 2, 2);
        std::size_t count = 0;
        if (!ReadRaw(raw.get() + rawSize, wanted, count))
            return false;
        rawSize += count;
        rawEnded = count == 0;
    }
}

void TagFileReader::ResumeAfter(Position at)
{
    carry.afterBreak = true;
    carry.afterCR = buffer[static_cast<std::size_t>(at)] == '\r';
    lineStart = at + 1;
    pos = static_cast<std::size_t>(lineStart);
}

bool TagFileReader::NextBuffer()
{
    if (!reading)
        return false;
    // The line in progress goes on in the next buffer. Up to longestLine + 1 of its bytes are
    // kept: enough for the line, or to tell that it is too long.
    const char* base = buffer.get();
    const std::size_t keep = limits.longestLine + 1;
    const Position length = At(end) - lineStart;
    if (lineStart >= At(bufferStart)) {
        earlier.assign(base + lineStart, std::min(static_cast<std::size_t>(length), keep));
    } else if (earlier.size() < keep) {
        earlier.append(base + bufferStart, std::min(end - bufferStart, keep - earlier.size()));
    }
    const bool more = Refill();
    bufferStart = pos;
    lineStart = At(bufferStart) - length;
    if (more)
        mayHoldCR = std::memchr(buffer.get() + pos, '\r', end - pos) != nullptr;
    return more;
}

bool TagFileReader::LastLine(TagLine& line)
{
    const Position length = At(bufferStart) - lineStart;
    if (!state.done() || reading || length == 0)
        return false;
    line = TagLine{};
    line.tooLong = static_cast<std::uint64_t>(length) > limits.longestLine;
    if (!line.tooLong)
        line.bytes = earlier;
    lineStart = At(bufferStart); // given once
    return true;
}

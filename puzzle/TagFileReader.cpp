#include "TagFileReader.h"

#include "Text.h"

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
    afterCR = false;
    spanning.clear();
    encoding = Encoding::Utf8;
    raw.clear();
    rawEnded = false;

    if (Outcome opened = source.Open(); !opened.done()) {
        state = std::move(opened);
        return state;
    }
    if (source.Size() > limits.mostBytes) {
        Stop(Outcome::Failure("it is larger than " + InWords(limits.mostBytes) +
                              ", the most that a tag file may be"));
        return state;
    }
    if (!buffer)
        buffer.reset(new (kBufferAlignment) char[limits.bufferBytes]);
    reading = true;
    return state;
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
        Stop(Outcome::Failure("it is larger than " + InWords(limits.mostBytes) +
                              ", the most that a tag file may be"));
        return false;
    }
    return true;
}

bool TagFileReader::Refill()
{
    if (!reading)
        return false;
    pos = end = 0;
    nextLF = nextCR = kUnknown;
    if (atStart) {
        atStart = false;
        return SniffByteOrderMark();
    }
    if (encoding != Encoding::Utf8)
        return RefillFromUtf16();
    if (!ReadRaw(buffer.get(), limits.bufferBytes, end))
        return false;
    if (end == 0) {
        reading = false;
        source.Close();
        return false;
    }
    return true;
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
        raw.assign(buffer.get() + 2, end - 2);
        end = 0;
        return RefillFromUtf16();
    }
    if (end == 0) {
        reading = false;
        source.Close();
        return false;
    }
    return true;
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
        while (end + 4 <= room && raw.size() - used >= 2) {
            const char16_t unit = unitAt(used);
            if (IsHighSurrogate(unit)) {
                if (raw.size() - used < 4 && !rawEnded)
                    break; // its pair may be in the next piece
                if (raw.size() - used >= 4 && IsLowSurrogate(unitAt(used + 2))) {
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
        if (rawEnded && raw.size() - used == 1 && end + 4 <= room) {
            put(0xFFFD); // a last byte of half a code unit
            ++used;
        }
        raw.erase(0, used);
        if (end > 0)
            return true;
        if (rawEnded) {
            reading = false;
            source.Close();
            return false;
        }
        // More bytes: as many as can become UTF-8 in the buffer at three bytes for two.
        const std::size_t have = raw.size();
        const std::size_t wanted = std::max<std::size_t>(room / 2, 2);
        raw.resize(have + wanted);
        std::size_t count = 0;
        if (!ReadRaw(raw.data() + have, wanted, count))
            return false;
        raw.resize(have + count);
        rawEnded = count == 0;
    }
}

std::size_t TagFileReader::Find(char c) const
{
    const char* base = buffer.get();
    const void* hit = std::memchr(base + pos, c, end - pos);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - base) : end;
}

std::size_t TagFileReader::FindLineEnd()
{
    if (nextLF == kUnknown || nextLF < pos)
        nextLF = Find('\n');
    return std::min(nextLF, FindCR());
}

void TagFileReader::Keep(std::string_view part, TagLine& line)
{
    if (line.tooLong)
        return;
    if (spanning.size() + part.size() > limits.longestLine) {
        line.tooLong = true;
        spanning.clear();
        return;
    }
    spanning.append(part);
}

bool TagFileReader::ReadLine(TagLine& line)
{
    line = TagLine{};
    spanning.clear();
    bool started = false; // some bytes of this line came from an earlier buffer
    for (;;) {
        if (pos == end) {
            if (Refill())
                continue; // the new buffer may hold nothing but a byte-order mark
            if (started && state.done()) {
                line.bytes = spanning;
                return true; // a last line without a line end
            }
            return false;
        }
        if (afterCR) {
            afterCR = false;
            if (buffer[pos] == '\n') {
                ++pos;
                continue;
            }
        }
        const std::size_t lineEnd = FindLineEnd();
        const std::string_view part(buffer.get() + pos, lineEnd - pos);
        if (lineEnd == end) {
            Keep(part, line);
            started = true;
            pos = end;
            continue;
        }
        afterCR = buffer[lineEnd] == '\r';
        pos = lineEnd + 1;
        if (!started) {
            line.tooLong = part.size() > limits.longestLine;
            if (!line.tooLong)
                line.bytes = part;
            return true;
        }
        Keep(part, line);
        if (!line.tooLong)
            line.bytes = spanning;
        return true;
    }
}

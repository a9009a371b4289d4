#pragma once

#include "ByteSource.h"
#include "Outcome.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>

// How a TagFileReader reads: in pieces of `bufferBytes` (at least 4; fewer is taken as 4),
// holding no line longer than `longestLine` bytes, and refusing a source of more than `mostBytes`.
struct ReadLimits {
    std::size_t bufferBytes = std::size_t{1} << 18;
    std::size_t longestLine = 320;
    std::uint64_t mostBytes = std::uint64_t{64} << 20;
};

// One line of the tag file, without its line end.
struct TagLine {
    std::string_view bytes; // valid until the next line is read; empty when tooLong
    bool tooLong = false;   // the line has more than longestLine bytes
};

// Reads a tag file line by line through a buffer of fixed size, so that memory stays the same
// whatever the size of the file or of its lines.
//
// LF, CR LF and a lone CR each end a line; a line end at the very end of the file starts no
// further line. A UTF-8 byte-order mark at the start of the file is skipped. A UTF-16 one, in
// either byte order, makes the whole file UTF-16: its lines, with the same line ends, come out
// as UTF-8, with U+FFFD for a code unit that has no character (a lone surrogate, a last odd
// byte).
//
// Before each piece that it reads from the source, the reader asks `keepReading`, when there is
// one; when it says no, the reading ends as abandoned.
class TagFileReader {
public:
    TagFileReader(ByteSource& source, const ReadLimits& limits,
                  std::function<bool()> keepReading = {});
    ~TagFileReader();
    TagFileReader(const TagFileReader&) = delete;
    TagFileReader& operator=(const TagFileReader&) = delete;

    // Opens the source to read it from the start, reading nothing yet. Fails, and reads no
    // line, when the source cannot be opened or is known to be larger than mostBytes.
    Outcome Start();

    // Reads the next line into `line`. Returns false at the end of the file and when the reading
    // has failed or been abandoned (see outcome()).
    bool ReadLine(TagLine& line);

    // Calls visit(line) for each following line, as ReadLine would read them, until it returns
    // false or the file ends. Faster than ReadLine for the lines that end with LF or CR LF within
    // one buffer, nearly all lines of most files.
    template <typename Visit> void ForEachLine(Visit&& visit);

    // Done while all is well, and at the end of a file read whole. Otherwise why the reading
    // stopped: the source's reason, the file holding more than mostBytes ("it holds more than
    // 64 MiB"), or abandoned.
    const Outcome& outcome() const { return state; }

private:
    enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

    bool Refill();
    bool ReadRaw(char* into, std::size_t size, std::size_t& count);
    bool SniffByteOrderMark();
    bool RefillFromUtf16();
    std::size_t FindLineEnd();
    std::size_t Find(char c) const; // in [pos, end), or end
    // Where the next CR lies at or after pos, or end.
    std::size_t FindCR()
    {
        if (nextCR == kUnknown || nextCR < pos)
            nextCR = Find('\r');
        return nextCR;
    }
    void Keep(std::string_view part, TagLine& line);
    void Stop(Outcome why);

    // The buffer starts on a page: the kernel copies a file into it about twice as fast as into
    // one that starts just anywhere.
    static constexpr std::align_val_t kBufferAlignment{4096};
    struct BufferFree {
        void operator()(char* buffer) const { ::operator delete[](buffer, kBufferAlignment); }
    };

    ByteSource& source;
    ReadLimits limits;
    std::function<bool()> keepReading;
    Outcome state;
    bool reading = false;                       // opened, and not at its end
    std::unique_ptr<char[], BufferFree> buffer; // bufferBytes, made at the first start
    std::size_t pos = 0;                        // next byte to read in buffer
    std::size_t end = 0;                        // bytes in buffer
    std::uint64_t taken = 0;                    // bytes read from the source since the start
    // Where the next LF and CR lie at or after pos, or `end` when there is none; found lazily
    // so that a buffer is searched only once for each. kUnknown: not looked for yet.
    static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
    std::size_t nextLF = 0;
    std::size_t nextCR = 0;
    bool atStart = true;  // nothing read yet: a byte-order mark may follow
    bool afterCR = false; // the last line ended with CR: an LF next belongs to it
    std::string spanning; // a line that began in an earlier buffer, up to longestLine

    // UTF-16 only: the bytes read but not yet turned into UTF-8 (a part of a code unit, a high
    // surrogate waiting for its pair), and whether the source has ended.
    Encoding encoding = Encoding::Utf8;
    std::string raw;
    bool rawEnded = false;
};

template <typename Visit> void TagFileReader::ForEachLine(Visit&& visit)
{
    TagLine line;
    for (;;) {
        // A line that ends within the buffer with LF or CR LF, the common case, is taken here;
        // everything else goes the general way of ReadLine.
        while (!afterCR && pos < end) {
            const char* base = buffer.get();
            const void* lf = std::memchr(base + pos, '\n', end - pos);
            if (!lf)
                break;
            const auto lfAt = static_cast<std::size_t>(static_cast<const char*>(lf) - base);
            std::size_t lineEnd = lfAt;
            if (const std::size_t cr = FindCR(); cr < lfAt) {
                if (cr + 1 != lfAt)
                    break; // a lone CR
                lineEnd = cr;
            }
            line.tooLong = lineEnd - pos > limits.longestLine;
            line.bytes =
                line.tooLong ? std::string_view() : std::string_view(base + pos, lineEnd - pos);
            pos = lfAt + 1;
            if (!visit(line))
                return;
        }
        if (!ReadLine(line) || !visit(line))
            return;
    }
}

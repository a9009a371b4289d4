#pragma once

#include "ByteSource.h"
#include "LineEnds.h"
#include "Outcome.h"
#include "TagFile.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>

// How a TagFileReader reads: in pieces of `bufferBytes` (at least 4; fewer is taken as 4),
// holding no line longer than `longestLine` bytes (at least 64, the line ends' block; fewer is
// taken as 64), and refusing a source of more than `mostBytes`. By default, as the game reads its
// tag file (TagFile.h).
struct ReadLimits {
    std::size_t bufferBytes = kTagFileBufferBytes;
    std::size_t longestLine = kMaxTagBytes;
    std::uint64_t mostBytes = kMaxTagFileBytes;
};

// One line of the tag file, without its line end.
struct TagLine {
    std::string_view bytes; // valid until the reader reads on; empty when tooLong
    bool tooLong = false;   // the line has more than longestLine bytes
};

// Reads a tag file through a buffer of fixed size, so that memory stays the same whatever the
// size of the file or of its lines, and finds its line ends 64 bytes at a time (LineEnds.h).
//
// LF, CR LF and a lone CR each end a line; a line end at the very end of the file starts no
// further line. A UTF-8 byte-order mark at the start of the file is skipped. A UTF-16 one, in
// either byte order, makes the whole file UTF-16: its lines, with the same line ends, come out
// as UTF-8, with U+FFFD for a code unit that has no character (a lone surrogate, a last odd
// byte).
//
// Before each piece that it reads from the source, the reader asks `keepReading`, when there is
// one; when it says no, the reading ends as abandoned.
//
// A line counts, for CountLines and FindLine, when it is not empty, not too long, and either
// shorter than 64 bytes or accepted by fits(bytes): shorter lines are counted in bulk, without a
// look at each.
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

    // Calls visit(line) for each following line until it returns false or the file ends; a
    // later call goes on after the last line visited.
    template <typename Visit> void ForEachLine(Visit&& visit);

    // The number of following lines that count, to the end of the file.
    template <typename Fits> std::uint64_t CountLines(Fits&& fits);

    // Reads on to the n-th following line that counts, n >= 1, and puts it into `line`; false
    // when the file has fewer. A later call goes on after it.
    template <typename Fits> bool FindLine(std::uint64_t n, Fits&& fits, TagLine& line);

    // Done while all is well, and at the end of a file read whole. Otherwise why the reading
    // stopped: the source's reason, the file holding more than mostBytes ("it is larger than
    // 64 MiB, ..."), or abandoned. Lines read before a failure are given; what it cut short is
    // not.
    const Outcome& outcome() const { return state; }

private:
    enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

    // Where the line in progress began, as an offset in buffer that may be negative: when it began
    // before the buffer, it starts as far below bufferStart as the length it had there.
    using Position = std::int64_t;
    Position At(std::size_t offset) const { return static_cast<Position>(offset); }

    // The line from `start` to the line end at `at`.
    TagLine LineEndingAt(Position start, Position at);
    // The start of the first line that ends in the block at pos, whose line ends are `found`.
    Position StartOfFirstLine(const BlockLineEnds& found) const;
    // Whether `line` counts.
    template <typename Fits> static bool Counts(const TagLine& line, Fits& fits);
    // How many lines of the block at pos count, `found` being its line ends.
    template <typename Fits> int CountInBlock(const BlockLineEnds& found, Fits& fits);
    // Goes on after the block at pos, of `size` bytes.
    void PassBlock(const BlockLineEnds& found, std::size_t size);
    // Counts the lines that count in the whole blocks from pos, in a buffer that holds no CR,
    // and goes on after them.
    template <typename Fits> std::uint64_t CountPlainBlocks(Fits& fits);
    // Goes on after the line end at `at`.
    void ResumeAfter(Position at);
    // Keeps the line that runs past the buffer's end and reads the next piece; false at the end
    // of the file and when the reading stops.
    bool NextBuffer();
    // The last line of the file, when it has no line end; false when there is none.
    bool LastLine(TagLine& line);

    bool Refill();
    bool ReadRaw(char* into, std::size_t size, std::size_t& count);
    bool SniffByteOrderMark();
    bool RefillFromUtf16();
    // The reading stops for `why`; at the end of the source, Ended, which returns false.
    void Stop(Outcome why);
    bool Ended();
    Outcome TooLarge() const;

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
    std::size_t pos = 0;                        // the next byte to look at in buffer
    std::size_t end = 0;                        // bytes in buffer
    std::size_t bufferStart = 0;                // the first byte of the file's text in buffer
    bool mayHoldCR = false;                     // buffer holds a CR somewhere
    std::uint64_t taken = 0;                    // bytes read from the source since the start
    bool atStart = true;                        // nothing read yet: a byte-order mark may follow

    // The line in progress: where it began and, when that was before the buffer, up to
    // longestLine + 1 of the bytes it had there.
    LineEndCarry carry;
    Position lineStart = 0;
    std::string earlier;
    std::string joined; // a line of the earlier bytes and the buffer's, for a TagLine to see

    // UTF-16 only: the bytes read but not yet turned into UTF-8 (a part of a code unit, a high
    // surrogate waiting for its pair), and whether the source has ended.
    Encoding encoding = Encoding::Utf8;
    std::unique_ptr<char[]> raw; // bufferBytes + 8, made when a file is first found to be UTF-16
    std::size_t rawSize = 0;
    bool rawEnded = false;
};

// The parts of the hot loops, here to be inlined.

inline TagLine TagFileReader::LineEndingAt(Position start, Position at)
{
    TagLine line;
    line.tooLong = static_cast<std::uint64_t>(at - start) > limits.longestLine;
    if (line.tooLong)
        return line;
    const char* base = buffer.get();
    if (start >= At(bufferStart)) {
        line.bytes = std::string_view(base + start, static_cast<std::size_t>(at - start));
    } else {
        joined.assign(earlier).append(base + bufferStart,
                                      static_cast<std::size_t>(at - At(bufferStart)));
        line.bytes = joined;
    }
    return line;
}

inline TagFileReader::Position TagFileReader::StartOfFirstLine(const BlockLineEnds& found) const
{
    const std::uint64_t first = found.ends & -found.ends;
    const std::uint64_t before = found.breaks & (first - 1);
    return before ? At(pos) + HighestBit(before) + 1 : lineStart;
}

inline void TagFileReader::PassBlock(const BlockLineEnds& found, std::size_t size)
{
    if (found.breaks)
        lineStart = At(pos) + HighestBit(found.breaks) + 1;
    pos += size;
}

template <typename Fits> bool TagFileReader::Counts(const TagLine& line, Fits& fits)
{
    return !line.tooLong && !line.bytes.empty() &&
           (line.bytes.size() < kLineEndBlock || fits(line.bytes));
}

template <typename Fits>
[[gnu::always_inline]] inline int TagFileReader::CountInBlock(const BlockLineEnds& found,
                                                              Fits& fits)
{
    int count = CountBits(found.ends & ~found.emptyEnds);
    // Every line that ends in the block but its first also began in it, so it is shorter than
    // the block: only the first may need a look.
    if (found.ends) {
        const Position start = StartOfFirstLine(found);
        const Position at = At(pos) + std::countr_zero(found.ends);
        if (at - start >= static_cast<Position>(kLineEndBlock) &&
            !Counts(LineEndingAt(start, at), fits))
            --count;
    }
    return count;
}

template <typename Fits>
[[gnu::always_inline]] inline std::uint64_t TagFileReader::CountPlainBlocks(Fits& fits)
{
    // Without a CR every LF ends a line, and each LF right after another ends an empty one, which
    // is rare: the LFs are counted in bulk, and the empty lines and the long lines that do not
    // fit are taken off. The inner loop makes no call, so that the counts stay in registers; a
    // long line, which needs a look, is dealt with outside it.
    const auto* base = reinterpret_cast<const unsigned char*>(buffer.get());
    constexpr auto block = static_cast<Position>(kLineEndBlock);
    const std::size_t last = end;
    std::size_t at = pos;
    LineFeedCounter lineFeeds;
    std::uint64_t notCounted = 0;
    Position start = lineStart;
    bool afterBreak = carry.afterBreak;
    while (at + kLineEndBlock <= last) {
        std::uint64_t lf = 0;
        Position first = 0;
        // Without a branch on whether the block holds an LF at all, which no branch predictor
        // can guess for lines of about a block.
        for (; at + kLineEndBlock <= last; at += kLineEndBlock) {
            lf = lineFeeds.Take(base + at);
            if (const std::uint64_t empty = lf & (lf << 1 | (afterBreak ? 1 : 0)); empty)
                [[unlikely]]
                notCounted += static_cast<std::uint64_t>(CountBits(empty));
            const Position here = At(at);
            first = here + std::countr_zero(lf | std::uint64_t{1} << 63);
            if (lf && first - start >= block) [[unlikely]]
                break;
            const Position next = here + block - std::countl_zero(lf);
            start = lf ? next : start;
            afterBreak = lf >> 63;
        }
        if (at + kLineEndBlock > last)
            break;
        // The first line that ends in the block at `at` is a long one.
        if (!Counts(LineEndingAt(start, first), fits))
            ++notCounted;
        start = At(at) + HighestBit(lf) + 1;
        afterBreak = lf >> 63;
        at += kLineEndBlock;
    }
    pos = at;
    lineStart = start;
    carry.afterBreak = afterBreak;
    carry.afterCR = false;
    return lineFeeds.Count() - notCounted;
}

template <typename Visit> void TagFileReader::ForEachLine(Visit&& visit)
{
    do {
        while (pos < end) {
            const std::size_t size = std::min(kLineEndBlock, end - pos);
            const BlockLineEnds found = FindLineEnds(buffer.get() + pos, size, mayHoldCR, carry);
            for (std::uint64_t ends = found.ends; ends; ends &= ends - 1) {
                const int bit = std::countr_zero(ends);
                const std::uint64_t before = found.breaks & ((std::uint64_t{1} << bit) - 1);
                const Position start = before ? At(pos) + HighestBit(before) + 1 : lineStart;
                const Position at = At(pos) + bit;
                if (!visit(LineEndingAt(start, at))) {
                    ResumeAfter(at);
                    return;
                }
            }
            PassBlock(found, size);
        }
    } while (NextBuffer());
    if (TagLine line; LastLine(line))
        visit(line);
}

template <typename Fits> std::uint64_t TagFileReader::CountLines(Fits&& fits)
{
    std::uint64_t count = 0;
    do {
        if (!mayHoldCR)
            count += CountPlainBlocks(fits);
        while (pos < end) {
            const std::size_t size = std::min(kLineEndBlock, end - pos);
            const BlockLineEnds found = FindLineEnds(buffer.get() + pos, size, mayHoldCR, carry);
            count += static_cast<std::uint64_t>(CountInBlock(found, fits));
            PassBlock(found, size);
        }
    } while (NextBuffer());
    if (TagLine line; LastLine(line) && Counts(line, fits))
        ++count;
    return count;
}

template <typename Fits> bool TagFileReader::FindLine(std::uint64_t n, Fits&& fits, TagLine& line)
{
    std::uint64_t count = 0;
    do {
        // A whole buffer counted in bulk, unless it holds the line: then it is counted again, a
        // block at a time.
        if (!mayHoldCR) {
            const std::size_t from = pos;
            const Position startFrom = lineStart;
            const LineEndCarry carryFrom = carry;
            const std::uint64_t inBlocks = CountPlainBlocks(fits);
            if (count + inBlocks < n) {
                count += inBlocks;
            } else {
                pos = from;
                lineStart = startFrom;
                carry = carryFrom;
            }
        }
        while (pos < end) {
            const std::size_t size = std::min(kLineEndBlock, end - pos);
            const LineEndCarry before = carry;
            const BlockLineEnds found = FindLineEnds(buffer.get() + pos, size, mayHoldCR, carry);
            const auto inBlock = static_cast<std::uint64_t>(CountInBlock(found, fits));
            if (count + inBlock < n) {
                count += inBlock;
                PassBlock(found, size);
                continue;
            }
            // The line is in this block: one end at a time.
            carry = before;
            for (std::uint64_t ends = found.ends; ends; ends &= ends - 1) {
                const int bit = std::countr_zero(ends);
                const std::uint64_t breaks = found.breaks & ((std::uint64_t{1} << bit) - 1);
                const Position start = breaks ? At(pos) + HighestBit(breaks) + 1 : lineStart;
                const Position at = At(pos) + bit;
                line = LineEndingAt(start, at);
                if (Counts(line, fits) && ++count == n) {
                    ResumeAfter(at);
                    return true;
                }
            }
            PassBlock(found, size); // not reached: the block held the line
        }
    } while (NextBuffer());
    return LastLine(line) && Counts(line, fits) && ++count == n;
}

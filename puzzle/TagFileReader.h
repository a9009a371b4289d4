#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <string_view>

// Longer lines cannot be tags: even as UTF-8 they hold more characters than the board's cells.
inline constexpr std::size_t kMaxTagBytes = 4 * 80;

// One line of the tag file, without its line end.
struct TagLine {
    std::string_view bytes; // valid until the next ReadLine; empty when tooLong
    bool tooLong = false;   // the line has more than kMaxTagBytes bytes
};

// Reads the tag file line by line through a fixed buffer, so that memory stays the same whatever
// the size of the file or of its lines. LF, CR+LF and a lone CR each end a line; a line end at
// the very end of the file starts no further line; a UTF-8 byte-order mark at the start of the
// file is skipped. The file is opened for reading only and closed with the reader.
class TagFileReader {
public:
    // The file is read in pieces of this size. The fuzzing build makes it tiny, so that lines
    // and line ends meet the buffer's edge all the time.
#ifdef GLORVANE_TAG_BUFFER_BYTES
    static constexpr std::size_t kBufferBytes = GLORVANE_TAG_BUFFER_BYTES;
#else
    static constexpr std::size_t kBufferBytes = std::size_t{1} << 18;
#endif

    // Opens `path`; error() tells whether that failed. Anything but a regular file or a
    // directory (a pipe, a device) is refused before it is opened, as reading it could block
    // or never end.
    explicit TagFileReader(const std::filesystem::path& path);

    TagFileReader(const TagFileReader&) = delete;
    TagFileReader& operator=(const TagFileReader&) = delete;

    // Closes the file and opens it again to read from the start; error() tells whether that
    // failed.
    void Reopen();

    // Reads the next line into `line`. Returns false at the end of the file, or when the file
    // cannot be opened or read (see error()).
    bool ReadLine(TagLine& line);

    // Calls visit(line) for each following line, as ReadLine would read them, until it returns
    // false or the file ends. Faster than ReadLine for the lines that end with a lone LF within
    // one buffer, nearly all lines of most files.
    template <typename Visit> void ForEachLine(Visit&& visit);

    // "" while all is well; otherwise the system's reason why the file could not be opened or
    // read.
    const std::string& error() const
    {
        return failure;
    }

private:
    bool Refill();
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

    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    // The buffer starts on a page: the kernel copies a file into it about twice as fast as into
    // one that starts just anywhere.
    static constexpr std::align_val_t kBufferAlignment{4096};
    struct BufferFree {
        void operator()(char* buffer) const { ::operator delete[](buffer, kBufferAlignment); }
    };

    std::filesystem::path path;
    std::unique_ptr<std::FILE, FileCloser> file;
    std::string failure;
    std::unique_ptr<char[], BufferFree> buffer; // kBufferBytes, made at the first opening
    std::size_t pos = 0;                        // next byte to read in buffer
    std::size_t end = 0;                        // bytes in buffer
    // Where the next LF and CR lie at or after pos, or `end` when there is none; found lazily
    // so that a buffer is searched only once for each. kUnknown: not looked for yet.
    static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
    std::size_t nextLF = 0;
    std::size_t nextCR = 0;
    bool atStart = true;  // nothing read yet: a byte-order mark may follow
    bool afterCR = false; // the last line ended with CR: an LF next belongs to it
    std::string spanning; // a line that began in an earlier buffer, up to kMaxTagBytes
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
            line.tooLong = lineEnd - pos > kMaxTagBytes;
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

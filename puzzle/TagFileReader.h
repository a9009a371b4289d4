#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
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
    // The file is read in pieces of this size.
    static constexpr std::size_t kBufferBytes = std::size_t{1} << 18;

    // Opens `path`; error() tells whether that failed. Anything but a regular file or a
    // directory (a pipe, a device) is refused before it is opened, as reading it could block
    // or never end.
    explicit TagFileReader(const std::filesystem::path& path);

    TagFileReader(const TagFileReader&) = delete;
    TagFileReader& operator=(const TagFileReader&) = delete;

    // Closes the file and opens it again to read from the start.
    void Reopen();

    // Reads the next line into `line`. Returns false at the end of the file, or when the file
    // cannot be opened or read (see error()).
    bool ReadLine(TagLine& line);

    // "" while all is well; otherwise the system's reason why the file could not be opened or
    // read.
    const std::string& error() const { return failure; }

private:
    void Open();
    bool Refill();
    std::size_t FindLineEnd();
    void Keep(std::string_view part, TagLine& line);

    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::filesystem::path path;
    std::unique_ptr<std::FILE, FileCloser> file;
    std::string failure;
    std::unique_ptr<char[]> buffer; // kBufferBytes, made at the first opening
    std::size_t pos = 0;            // next byte to read in buffer
    std::size_t end = 0;            // bytes in buffer
    // Where the next LF and CR lie at or after pos, or `end` when there is none; found lazily
    // so that a buffer is searched only once for each.
    std::size_t nextLF = 0;
    std::size_t nextCR = 0;
    bool atStart = true;  // nothing read yet: a byte-order mark may follow
    bool afterCR = false; // the last line ended with CR: an LF next belongs to it
    std::string spanning; // a line that began in an earlier buffer, up to kMaxTagBytes
};

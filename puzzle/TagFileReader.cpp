#include "TagFileReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

TagFileReader::TagFileReader(const std::filesystem::path& path) : path(path)
{
    Reopen();
}

void TagFileReader::Reopen()
{
    file.reset();
    failure.clear();
    pos = end = 0;
    atStart = true;
    afterCR = false;

    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
        !std::filesystem::is_directory(status)) {
        failure = "not a regular file";
        return;
    }
    file.reset(std::fopen(path.c_str(), "rb"));
    if (!file) {
        failure = std::generic_category().message(errno);
        return;
    }
    // Reads go straight into our own buffer.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    if (!buffer)
        buffer.reset(new (kBufferAlignment) char[kBufferBytes]);
}

bool TagFileReader::Refill()
{
    if (!file)
        return false;
    pos = 0;
    end = std::fread(buffer.get(), 1, kBufferBytes, file.get());
    nextLF = nextCR = kUnknown;
    if (end == 0) {
        if (std::ferror(file.get()))
            failure = std::generic_category().message(errno);
        file.reset();
        return false;
    }
    if (atStart) {
        atStart = false;
        if (end >= 3 && std::memcmp(buffer.get(), "\xEF\xBB\xBF", 3) == 0)
            pos = 3;
    }
    return true;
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
    if (spanning.size() + part.size() > kMaxTagBytes) {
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
            if (started && failure.empty()) {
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
            line.tooLong = part.size() > kMaxTagBytes;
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

#pragma once

#include "ByteSource.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

// Bytes in memory, read as a tag file would be: for the tests and the fuzzer. It can be told to
// hand out at most `piece` bytes at a time, and to keep its size to itself, as a file of /proc
// does.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes, std::string name = "memory")
        : bytes(bytes), name(std::move(name))
    {
    }

    std::size_t piece = static_cast<std::size_t>(-1); // the most bytes that one Read gives
    bool sizeKnown = true;
    int opens = 0; // how often it was opened

    Outcome Open() override
    {
        ++opens;
        position = 0;
        open = true;
        return {};
    }
    std::uint64_t Size() const override { return open && sizeKnown ? bytes.size() : 0; }
    Outcome Read(char* buffer, std::size_t size, std::size_t& count) override
    {
        count = open ? std::min({size, piece, bytes.size() - position}) : 0;
        std::memcpy(buffer, bytes.data() + position, count);
        position += count;
        return {};
    }
    void Close() override { open = false; }
    std::string Name() const override { return name; }

private:
    std::string_view bytes;
    std::string name;
    std::size_t position = 0;
    bool open = false;
};

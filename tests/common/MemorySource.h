// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ByteSource.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

// Bytes in memory as a ByteSource, for the tests and the fuzzer; `bytes` must outlive it. It can
// give at most `piece` bytes per Read, and hide its size (Size() returns 0) as a file in /proc
// does.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes, std::string name = "memory")
        : bytes(bytes), name(std::move(name))
    {
    }

    std::size_t piece = static_cast<std::size_t>(-1); // the most bytes that one Read gives
    bool sizeKnown = true;
    int opens = 0; // the number of Open calls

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

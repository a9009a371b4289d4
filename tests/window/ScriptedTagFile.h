#pragma once

#include "ByteSource.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

// A tag file held in memory, whose every Read first runs `duringRead` (when set): a way to do
// something while the game is in the middle of reading it. With `unreadable` set, it cannot be
// opened, and says so with `name` in the message.
class ScriptedTagFile : public ByteSource {
public:
    std::string content;
    std::string name = "/scripted/tags.txt";
    bool unreadable = false;
    std::function<void()> duringRead;

    Outcome Open() override
    {
        if (unreadable)
            return Outcome::Failure("No such file or directory");
        position = 0;
        return {};
    }
    std::uint64_t Size() const override { return content.size(); }
    Outcome Read(char* buffer, std::size_t size, std::size_t& count) override
    {
        if (duringRead)
            duringRead();
        count = std::min(size, content.size() - position);
        std::memcpy(buffer, content.data() + position, count);
        position += count;
        return {};
    }
    void Close() override {}
    std::string Name() const override { return name; }

private:
    std::size_t position = 0;
};

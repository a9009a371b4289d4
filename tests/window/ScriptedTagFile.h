#pragma once

#include "ByteSource.h"
#include "MemorySource.h"

#include <functional>
#include <string>

// A tag file held in memory, whose every Read first runs `duringRead` (when set): a way to do
// something while the game is in the middle of reading it. With `unreadable` set, it cannot be
// opened, and says so with `name` in the message. Each opening reads `content` as it is then.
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
        reading = MemorySource(content, name);
        return reading.Open();
    }
    std::uint64_t Size() const override { return reading.Size(); }
    Outcome Read(char* buffer, std::size_t size, std::size_t& count) override
    {
        if (duringRead)
            duringRead();
        return reading.Read(buffer, size, count);
    }
    void Close() override { reading.Close(); }
    std::string Name() const override { return name; }

private:
    MemorySource reading{{}};
};

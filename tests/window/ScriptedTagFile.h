// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ByteSource.h"
#include "MemorySource.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <string>

// A tag file in memory that a test can change, and hold while the game reads it. With
// `unreadable` set, Open fails with ENOENT. Each Open reads `content` as it is then.
//
// The game reads on a worker thread. After Hold(), the next Read blocks that thread until
// Release() (from the test's thread), so that the reading stays under way, paused, for as long as
// the test wants. A tag is read in two passes, each opening the file: HoldAfterOpenings(2) before
// New Game holds the second.
class ScriptedTagFile : public ByteSource {
public:
    std::string content;
    std::string name = "/scripted/tags.txt";
    bool unreadable = false;
    std::atomic<int> opens = 0; // how often the game opened it: twice for each tag read

    void Hold() { HoldAfterOpenings(0); }
    // Holds the first Read after `count` more openings of the file.
    void HoldAfterOpenings(int count)
    {
        std::lock_guard lock(mutex);
        held = true;
        heldFrom = opens + count;
    }
    // Blocks until a Read is held; returns false after five seconds without one.
    bool WaitUntilHeld()
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(5), [this] { return waiting; });
    }
    void Release()
    {
        std::lock_guard lock(mutex);
        held = false;
        changed.notify_all();
    }

    Outcome Open() override
    {
        ++opens;
        if (unreadable)
            return Outcome::SystemFailure(ENOENT);
        reading = MemorySource(content, name);
        return reading.Open();
    }
    std::uint64_t Size() const override { return reading.Size(); }
    Outcome Read(char* buffer, std::size_t size, std::size_t& count) override
    {
        std::unique_lock lock(mutex);
        waiting = held && opens >= heldFrom;
        changed.notify_all();
        changed.wait(lock, [this] { return !waiting || !held; });
        waiting = false;
        lock.unlock();
        return reading.Read(buffer, size, count);
    }
    void Close() override { reading.Close(); }
    std::string Name() const override { return name; }

private:
    MemorySource reading{{}};
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    int heldFrom = 0;     // the count of openings from which a Read is held
    bool waiting = false; // a Read is held
};

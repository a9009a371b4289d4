// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Why a tag file was refused. It holds no text: the window words it in the player's language.
struct Refusal {
    enum class Kind {
        None,
        SystemError,    // `error` from opening or reading the file
        NotThere,       // no file in the first place looked, nor in alsoLookedIn
        NotRegularFile, // a pipe, a device, ...
        WouldWait,      // a read would block, waiting for data
        TooLarge,       // larger than `limit` bytes, the most that a tag file may be
        Changed,        // it lost lines between its two readings
        NoLineToPlay,   // no line of 1 to `limit` cells
        NoReading,      // the system refused a thread or memory for the reading: `error`
    };

    Kind kind = Kind::None;
    int error = 0;                           // SystemError, NoReading: an errno value
    std::uint64_t limit = 0;                 // TooLarge: bytes; NoLineToPlay: cells
    std::vector<std::string> alsoLookedIn{}; // NotThere: the other folders, as Name() gives a path
    std::string file{};                      // ByteSource::Name of the tag file, once known

    bool operator==(const Refusal&) const = default;
};

// The result of an operation that can fail: done, failed with a reason, or abandoned because the
// player asked to quit. Check done() before using anything else that the operation returns.
struct [[nodiscard]] Outcome {
    enum class Status { Done, Failed, Abandoned };

    Status status = Status::Done;
    Refusal refusal; // Kind::None unless Failed

    static Outcome Failure(Refusal refusal) { return {Status::Failed, std::move(refusal)}; }
    static Outcome Failure(Refusal::Kind kind) { return Failure(Refusal{.kind = kind}); }
    static Outcome SystemFailure(int error)
    {
        return Failure(Refusal{.kind = Refusal::Kind::SystemError, .error = error});
    }
    static Outcome Abandonment() { return {Status::Abandoned, {}}; }

    bool done() const { return status == Status::Done; }
    bool failed() const { return status == Status::Failed; }
    bool abandoned() const { return status == Status::Abandoned; }

    bool operator==(const Outcome&) const = default;
};

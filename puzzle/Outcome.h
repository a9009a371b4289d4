#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Why a tag file was refused: what the window tells the player, in words of their language.
struct Refusal {
    enum class Kind {
        None,
        SystemError,    // the system's error `error` (an errno value) from opening or reading it
        NotThere,       // no such file (ENOENT) where it was looked for first, nor in alsoLookedIn
        NotRegularFile, // a pipe, a device ...
        WouldWait,      // a read that would keep the game waiting for data
        TooLarge,       // more bytes than `limit`, the most that a tag file may be
        Changed,        // it lost lines between its two readings
        NoLineToPlay,   // no line of 1 to `limit` cells
        NoReading,      // the system refused what a reading needs (a thread, memory): `error`
    };

    Kind kind = Kind::None;
    int error = 0;                           // SystemError
    std::uint64_t limit = 0;                 // TooLarge: bytes; NoLineToPlay: cells
    std::vector<std::string> alsoLookedIn{}; // NotThere: the other folders, in UTF-8
    std::string file{};                      // the tag file's full path, in UTF-8, once known

    bool operator==(const Refusal&) const = default;
};

// What became of something that can fail: it was done, it failed for a reason, or it was given up
// because the player asked to end the program. Every operation of the game that can fail reports
// this way; check done() before using anything else it returns.
struct [[nodiscard]] Outcome {
    enum class Status { Done, Failed, Abandoned };

    Status status = Status::Done;
    Refusal refusal; // why it failed; Kind::None unless Failed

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

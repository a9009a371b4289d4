#pragma once

#include <string>
#include <utility>

// What became of something that can fail: it was done, it failed for a reason, or it was given up
// because the player asked to end the program. Every operation of the game that can fail reports
// this way; check done() before using anything else it returns.
struct Outcome {
    enum class Status { Done, Failed, Abandoned };

    Status status = Status::Done;
    std::string reason; // why it failed, in words a player can read; "" unless Failed

    static Outcome Failure(std::string reason) { return {Status::Failed, std::move(reason)}; }
    static Outcome Abandonment() { return {Status::Abandoned, {}}; }

    bool done() const { return status == Status::Done; }
    bool failed() const { return status == Status::Failed; }
    bool abandoned() const { return status == Status::Abandoned; }

    bool operator==(const Outcome&) const = default;
};

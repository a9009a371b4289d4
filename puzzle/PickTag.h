#pragma once

#include "ByteSource.h"
#include "Outcome.h"
#include "RandomSource.h"
#include "TagFile.h"

#include <cstddef>
#include <functional>
#include <string>

// The outcome of PickTag and, when it is done, the tag.
struct [[nodiscard]] TagPick {
    Outcome outcome;
    std::u32string tag; // the chosen line, decoded, as the file spells it
};

// Looks for `file` (ByteSource::Find), then picks a random playable line of it, each equally
// likely. A line is playable when it lays out
// (after the line-break adjustment for `wrapIndex`) in 1 to 80 cells; other lines are passed over
// as if they were not there. The file is read twice, in pieces of `bufferBytes`: once to count
// the playable lines, then, after reseeding `random`, up to the r-th of them, where r is drawn
// from 0..count - 1 and r = 0 stands for the last one. `keepReading`, when given, is asked
// before each piece whether to go on.
//
// Fails, with a refusal that names the file (its full path) and why, when the file cannot be
// opened or read, is larger than kMaxTagFileBytes, has no playable line, or loses lines between
// the two readings. Abandoned when keepReading says to stop.
TagPick PickTag(ByteSource& file, int wrapIndex, RandomSource& random,
                const std::function<bool()>& keepReading = {},
                std::size_t bufferBytes = kTagFileBufferBytes);

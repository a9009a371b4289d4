#pragma once

#include "Board.h"
#include "RandomSource.h"

#include <string>

// The outcome of PickTag: a tag, or the reason there is none.
struct TagPick {
    std::u32string tag;  // the chosen line, decoded, as the file spells it
    std::string failure; // "" when a tag was picked

    bool ok() const { return failure.empty(); }
};

// The name of the tag file, read from the current directory.
inline constexpr const char* kTagFileName = "tags.txt";

// Picks a random playable line of tags.txt in the current directory, each equally likely. A line
// is playable when it lays out (after the line-break adjustment for `wrapIndex`) in 1 to 80
// cells; other lines are passed over as if they were not there. The file is read twice: once to
// count the playable lines, then, after reseeding `random`, up to the r-th of them, where r is
// drawn from 0..count - 1 and r = 0 stands for the last one. `board` takes no input meanwhile.
//
// Fails, with a message that names the file's full path and the reason, when the file cannot be
// opened or read, has no playable line, or loses lines between the two readings.
TagPick PickTag(int wrapIndex, RandomSource& random, Board& board);

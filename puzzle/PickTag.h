#pragma once

#include "Board.h"
#include "ByteSource.h"
#include "Outcome.h"
#include "PuzzleState.h"
#include "RandomSource.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The outcome of PickTag and, when it is done, the tag.
struct TagPick {
    Outcome outcome;
    std::u32string tag; // the chosen line, decoded, as the file spells it
};

// The name of the tag file, read from the current directory.
inline constexpr const char* kTagFileName = "tags.txt";

// The most that a tag file may be. A file of tags is small, and reading twice this much from the
// page cache takes a few hundredths of a second; from a slow disk, about a second.
inline constexpr std::uint64_t kMaxTagFileBytes = std::uint64_t{64} << 20;

// Longer lines cannot be tags: even as UTF-8 they hold more characters than the board's cells.
inline constexpr std::size_t kMaxTagBytes = 4 * kBoardCells;

// How large a piece of the tag file is read at a time, unless the caller says otherwise.
inline constexpr std::size_t kTagFileBufferBytes = std::size_t{1} << 18;

// Picks a random playable line of `file`, each equally likely. A line is playable when it lays out
// (after the line-break adjustment for `wrapIndex`) in 1 to 80 cells; other lines are passed over
// as if they were not there. The file is read twice, in pieces of `bufferBytes`: once to count
// the playable lines, then, after reseeding `random`, up to the r-th of them, where r is drawn
// from 0..count - 1 and r = 0 stands for the last one. `board` takes no input meanwhile, and is
// asked before each piece whether to keep reading.
//
// Fails, with a message that names the file and the reason, when the file cannot be opened or
// read, is larger than kMaxTagFileBytes, has no playable line, or loses lines between the two
// readings. Abandoned when the board says to stop reading.
TagPick PickTag(ByteSource& file, int wrapIndex, RandomSource& random, Board& board,
                std::size_t bufferBytes = kTagFileBufferBytes);

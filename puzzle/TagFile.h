#pragma once

#include "PuzzleState.h"

#include <cstddef>
#include <cstdint>

// The game's tag file: its name, and the limits within which it is read.

// The name of the tag file, read from the current directory.
inline constexpr const char* kTagFileName = "tags.txt";

// The most that a tag file may be. A file of tags is small, and reading twice this much from the
// page cache takes a few hundredths of a second; from a slow disk, about a second.
inline constexpr std::uint64_t kMaxTagFileBytes = std::uint64_t{64} << 20;

// Longer lines cannot be tags: even as UTF-8 they hold more characters than the board's cells.
inline constexpr std::size_t kMaxTagBytes = 4 * kBoardCells;

// How large a piece of the tag file is read at a time, unless the caller says otherwise.
inline constexpr std::size_t kTagFileBufferBytes = std::size_t{1} << 18;

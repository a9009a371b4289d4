// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PuzzleState.h"

#include <cstddef>
#include <cstdint>

// The tag file's name and the limits on reading it.

// Looked for in the current directory, then in the data folders (app/TagFilePlaces.h).
inline constexpr const char* kTagFileName = "tags.txt";

// The largest tag file that the game reads. Tag files are small; reading twice this much takes a
// few hundredths of a second from the page cache, about a second from a slow disk.
inline constexpr std::uint64_t kMaxTagFileBytes = std::uint64_t{64} << 20;

// A longer line cannot be a tag: even at four UTF-8 bytes a character, it has more characters
// than the board has cells.
inline constexpr std::size_t kMaxTagBytes = 4 * kBoardCells;

// The default size of the pieces in which the tag file is read.
inline constexpr std::size_t kTagFileBufferBytes = std::size_t{1} << 18;

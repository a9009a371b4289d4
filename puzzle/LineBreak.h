// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Fitting a tag to the board's line break, before cell wrapIndex (BoardGrid.h).

// True when a word of `tag` (in either case) runs across the break before cell `wrapIndex`: the
// characters at wrapIndex - 1 and wrapIndex are both letters. Always false for a wrapIndex below
// 2, for which no adjustment is defined.
bool NeedsLineBreakAdjustment(const std::u32string& tag, int wrapIndex);

// When a word runs across the break before cell `wrapIndex`, inserts "-" at wrapIndex - 1 if the
// character at wrapIndex - 2 is a letter too, and otherwise a space at wrapIndex - 2, which moves
// the word to the second line. Either way the tag grows by one character; otherwise it is
// unchanged.
void AdjustLineBreak(std::u32string& tag, int wrapIndex);

// Returns the number of cells `tag` takes on the board after AdjustLineBreak.
std::size_t LaidOutLength(const std::u32string& tag, int wrapIndex);
// The same for an ASCII tag, one character a byte, without decoding it.
std::size_t LaidOutLengthOfAscii(std::string_view tag, int wrapIndex);

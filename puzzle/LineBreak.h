#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How a tag is fitted to the board's line break, before cell wrapIndex (BoardGrid.h).

// True when `tag` (in either case) needs a hyphen or a space at the break before cell `wrapIndex`:
// a word runs across it (the characters at wrapIndex - 1 and wrapIndex are both letters). Never
// true for a wrapIndex below 2, for which the adjustment is not defined.
bool NeedsLineBreakAdjustment(const std::u32string& tag, int wrapIndex);

// Fits `tag` to the break before cell `wrapIndex`, when a word runs across it:
// a word with a letter before the last cell of the first line is split with "-" at
// wrapIndex - 1; otherwise a space inserted at wrapIndex - 2 moves the whole word to the second
// line. Either way the tag grows by one character; otherwise it is left as it is.
void AdjustLineBreak(std::u32string& tag, int wrapIndex);

// The number of cells `tag` takes on the board after AdjustLineBreak.
std::size_t LaidOutLength(const std::u32string& tag, int wrapIndex);
// The same for a tag of ASCII characters, one a byte, which needs no decoding.
std::size_t LaidOutLengthOfAscii(std::string_view tag, int wrapIndex);

// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The geometry of the board's controls, in pixels from the top left of the window's client area.
// Every position and size of the board is defined here and nowhere else.

// Above the line, each slot's letter over its box; below it, each cell's guess over its cipher
// character.
enum class BoardRow { SlotLetter, SlotBox, Guess, Cipher };

struct BoardRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const BoardRect&) const = default;
};

// The line between the slots and the cells; one pixel wider than the 727-pixel client area.
inline constexpr BoardRect kLineRect{0, 120, 728, 1};

// Returns the first cell of the second line for a client area `width` pixels wide: the first
// cell in 1..79 whose left edge is past the right margin (24 pixels from the right edge), or 80
// when there is none. 727 gives 44, as does every width from 720 to 735.
int ComputeWrapIndex(int width);

// Returns the geometry of element `index` of `row` on a board `width` pixels wide whose second
// line starts at cell `wrapIndex` (ComputeWrapIndex). Element i is i pitches (16 pixels for
// cells, 24 for slots) right of element 0; one whose left edge would be past the right margin
// goes on the second line instead, 56 pixels lower and 16 x wrapIndex pixels to the left. Slots
// follow the same rule; at 727 pixels they all fit on the first line.
BoardRect PlaceOnBoard(BoardRow row, int index, int width, int wrapIndex);

#pragma once

// The board's pixel grid in the window's client area, origin at its top left: where each of the
// board's controls stands and how large it is. Every number of the grid is here, once.

// The board's rows of controls: above the line a slot's letter over its box, below it a cell's
// guess over its cipher character.
enum class BoardRow { SlotLetter, SlotBox, Guess, Cipher };

struct BoardRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const BoardRect&) const = default;
};

// The line between the slots and the cells. It runs a pixel past a client area 727 wide.
inline constexpr BoardRect kLineRect{0, 120, 728, 1};

// The first cell of the second line for a client area `width` pixels wide: the first cell in
// 1..79 whose left edge lies beyond the right margin, 24 pixels in from the right edge, or 80
// when none does. 727 gives 44, and so does every width from 720 to 735.
int ComputeWrapIndex(int width);

// Where element `index` of `row` stands on a board `width` pixels wide whose second line starts
// at cell `wrapIndex` (ComputeWrapIndex): element 0 where it is placed at design time, and
// element i one pitch (16 pixels for cells, 24 for slots) further right for each i, or, when
// that would put its left edge beyond the right margin, 24 pixels in from the right edge, on the
// second line: 56 pixels lower and back by the first line's cells. Slots follow the same rule;
// at 727 pixels they all stay on the first line.
BoardRect PlaceOnBoard(BoardRow row, int index, int width, int wrapIndex);

// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardGrid.h"

#include "PuzzleState.h"

namespace {

constexpr int kCellPitch = 16;
constexpr int kSlotPitch = 24;
constexpr int kRightMargin = 24;
constexpr int kSecondLineDrop = 56;

// Element 0 of each row, as placed at design time.
constexpr BoardRect FirstOf(BoardRow row)
{
    switch (row) {
    case BoardRow::SlotLetter:
        return {16, 32, 17, 25};
    case BoardRow::SlotBox:
        return {8, 56, 25, 29};
    case BoardRow::Guess:
        return {8, 152, 17, 25};
    case BoardRow::Cipher:
        break;
    }
    return {8, 176, 17, 25};
}

constexpr int PitchOf(BoardRow row)
{
    return row == BoardRow::SlotLetter || row == BoardRow::SlotBox ? kSlotPitch : kCellPitch;
}

bool BeyondRightMargin(int left, int width)
{
    return left > width - kRightMargin;
}

} // namespace

int ComputeWrapIndex(int width)
{
    // At width 727 the limit is 703: cell 43 at 8 + 688 = 696 fits, cell 44 at 712 does not, so 44
    // is returned.
    for (int i = 1; i < kBoardCells; ++i) {
        if (BeyondRightMargin(FirstOf(BoardRow::Cipher).left + kCellPitch * i, width))
            return i;
    }
    return kBoardCells;
}

BoardRect PlaceOnBoard(BoardRow row, int index, int width, int wrapIndex)
{
    BoardRect place = FirstOf(row);
    // Cell 44 at width 727 comes to 712, goes back 16 * 44 = 704 to left 8, and drops from 176 to
    // 232.
    place.left += PitchOf(row) * index;
    if (index > 0 && BeyondRightMargin(place.left, width)) {
        // wrapIndex is 80 only when no cell reaches the margin; then nothing moves left.
        place.left -= wrapIndex == kBoardCells ? 0 : kCellPitch * wrapIndex;
        place.top += kSecondLineDrop;
    }
    return place;
}

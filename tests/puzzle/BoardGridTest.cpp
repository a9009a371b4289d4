// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardGrid.h"

#include <gtest/gtest.h>

#include <ostream>

// Checks the board's layout arithmetic against literal pixel values. Where a control goes depends
// on both the client width and the wrap index, so the placement tests first derive the index from
// the same width and pass both on. The printer makes a mismatch readable as four numbers; it
// stands outside the unnamed namespace because GoogleTest finds it by argument-dependent lookup in
// the namespace of BoardRect.
void PrintTo(const BoardRect& r, std::ostream* out)
{
    *out << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}

namespace {

TEST(ComputeWrapIndex, putsTheFirstCellBeyondTheRightMarginOnTheSecondLine)
{
    // The widths lie on both sides of a step: (720 - 16) / 16 = 44, while 719 rounds down to 43.
    // The result stays within 1, even for width 0, and 80, first reached at 1296.
    const struct {
        int width, wrapIndex;
    } cases[] = {
        {727, 44}, {720, 44}, {735, 44},  {719, 43},  {736, 45},  {48, 2},
        {47, 1},   {0, 1},    {1295, 79}, {1296, 80}, {4000, 80},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComputeWrapIndex(c.width), c.wrapIndex) << "width " << c.width;
}

// The geometry (left, top, width, height) of each control on the 727-pixel client area, and on a
// narrow one, 400 pixels wide, where the slots wrap onto the second line too.
TEST(PlaceOnBoard, putsEveryControlOnTheBoardsGrid)
{
    // Cells advance by 16 pixels, slots by 24, and a wrapped line lies 56 lower. Guess 79 at wrap
    // index 44 is in column 35: left 8 + 35 * 16 = 568, top 152 + 56 = 208.
    const struct {
        const char* name;
        BoardRow row;
        int index;
        int width;
        BoardRect place;
    } cases[] = {
        {"slot letter 0", BoardRow::SlotLetter, 0, 727, {16, 32, 17, 25}},
        {"slot letter 1", BoardRow::SlotLetter, 1, 727, {40, 32, 17, 25}},
        {"slot letter 25", BoardRow::SlotLetter, 25, 727, {616, 32, 17, 25}},
        {"slot box 0", BoardRow::SlotBox, 0, 727, {8, 56, 25, 29}},
        {"slot box 1", BoardRow::SlotBox, 1, 727, {32, 56, 25, 29}},
        {"slot box 25", BoardRow::SlotBox, 25, 727, {608, 56, 25, 29}},
        {"guess 0", BoardRow::Guess, 0, 727, {8, 152, 17, 25}},
        {"guess 43, last of line one", BoardRow::Guess, 43, 727, {696, 152, 17, 25}},
        {"guess 44, first of line two", BoardRow::Guess, 44, 727, {8, 208, 17, 25}},
        {"guess 79", BoardRow::Guess, 79, 727, {568, 208, 17, 25}},
        {"cipher 0", BoardRow::Cipher, 0, 727, {8, 176, 17, 25}},
        {"cipher 1", BoardRow::Cipher, 1, 727, {24, 176, 17, 25}},
        {"cipher 43", BoardRow::Cipher, 43, 727, {696, 176, 17, 25}},
        {"cipher 44", BoardRow::Cipher, 44, 727, {8, 232, 17, 25}},
        {"cipher 79", BoardRow::Cipher, 79, 727, {568, 232, 17, 25}},
        // 400 pixels: 24 cells and 16 slots on the first line.
        {"narrow: cipher 23", BoardRow::Cipher, 23, 400, {376, 176, 17, 25}},
        {"narrow: cipher 24", BoardRow::Cipher, 24, 400, {8, 232, 17, 25}},
        {"narrow: slot letter 15", BoardRow::SlotLetter, 15, 400, {376, 32, 17, 25}},
        {"narrow: slot letter 16", BoardRow::SlotLetter, 16, 400, {16, 88, 17, 25}},
        {"narrow: slot box 15", BoardRow::SlotBox, 15, 400, {368, 56, 25, 29}},
        {"narrow: slot box 16", BoardRow::SlotBox, 16, 400, {8, 112, 25, 29}},
    };
    for (const auto& c : cases) {
        const BoardRect place = PlaceOnBoard(c.row, c.index, c.width, ComputeWrapIndex(c.width));
        EXPECT_EQ(place, c.place) << c.name;
    }
}

TEST(PlaceOnBoard, shiftsNothingBackWhenNoCellReachesTheMargin)
{
    // The wrap index is 80 here, beyond the last cell, so cell 79 stays on the first line at 8 +
    // 79 * 16 = 1272.
    EXPECT_EQ(PlaceOnBoard(BoardRow::Cipher, 79, 1296, ComputeWrapIndex(1296)),
              (BoardRect{1272, 176, 17, 25}));
}

} // namespace

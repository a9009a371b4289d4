// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"

#include <gtest/gtest.h>

#include <string>

// What the board shows of each game, as a player reads it. With the source of zeros the key shifts
// the alphabet by one: A is shown as Z, B as A, and so on.

namespace {

using BoardDisplayTest = WindowFixture;

// Returns a tag of exactly n cells, with a space at the line break, so that nothing is inserted.
std::string TagOfCells(int n)
{
    std::string tag;
    for (int i = 0; i < n; ++i)
        tag += i == 43 ? ' ' : static_cast<char>('a' + i % 26);
    return tag;
}

TEST_F(BoardDisplayTest, showsTheCipherAndGuessRowsOfTheTagAndNoOtherCell)
{
    Open("Abba, cab!");
    EXPECT_EQ(Row("lblTag", 10), "ZAAZ, BZA!");
    EXPECT_EQ(Row("lblGuess", 10), "____, ___!");
    for (int cells : {10, 44, 45, 80, 1}) {
        Next(TagOfCells(cells));
        for (int i = 0; i < kBoardCells; ++i) {
            for (const char* row : {"lblTag", "lblGuess"}) {
                const QLabel* cell = label(row, i);
                const bool used = i < cells;
                EXPECT_EQ(Shown(cell), used) << cells << " cells, " << row << i;
                EXPECT_EQ(cell->isEnabled(), used) << cells << " cells, " << row << i;
            }
        }
    }
    EXPECT_EQ(Row("lblTag", 1), "Z") << "one cell, A";
}

TEST_F(BoardDisplayTest, showsOneEmptyBoxForEachCipherLetterAndKeepsTheHiddenOnes)
{
    const std::string twenty = "abcdefghij klmnopqrst";
    Open(twenty);
    window->solvePuzzle();
    EXPECT_EQ(label("lblSolve", 12)->text(), QLatin1String("L"));
    EXPECT_EQ(box(12)->text(), QLatin1String("M"));

    Next("Abcdefgh");
    for (int k = 0; k < kBoardSlots; ++k) {
        EXPECT_EQ(Shown(box(k)), k < 8) << "box " << k;
        EXPECT_EQ(box(k)->isEnabled(), k < 8) << "box " << k;
        EXPECT_EQ(Shown(label("lblSolve", k)), k < 8) << "label " << k;
        EXPECT_EQ(label("lblSolve", k)->isEnabled(), k < 8) << "label " << k;
    }
    EXPECT_EQ(Row("lblSolve", 8), "ZABCDEFG");
    EXPECT_EQ(Boxes(8), "________");
    EXPECT_EQ(label("lblSolve", 12)->text(), QLatin1String("L"))
        << "a hidden slot keeps its letter";
    EXPECT_EQ(box(12)->text(), QLatin1String("M")) << "and its text";

    Next(twenty);
    for (int k = 0; k < 20; ++k)
        EXPECT_TRUE(Shown(box(k)) && box(k)->isEnabled()) << k;
    EXPECT_EQ(Boxes(20), std::string(20, '_')) << "shown again, empty";
    EXPECT_FALSE(Shown(box(20)));
}

TEST_F(BoardDisplayTest, keepsSlotZeroAndCellZeroOnTheBoardWithoutLetters)
{
    Open("42");
    EXPECT_TRUE(Shown(box(0)) && box(0)->isEnabled());
    EXPECT_TRUE(Shown(label("lblSolve", 0)));
    EXPECT_EQ(label("lblSolve", 0)->text(), QString()) << "no game has had a letter yet";
    EXPECT_TRUE(Shown(label("lblTag", 0)));
    EXPECT_EQ(Row("lblGuess", 2), "42");
    EXPECT_FALSE(Shown(box(1)));

    Next("Abc");
    Next("7");
    EXPECT_EQ(label("lblSolve", 0)->text(), QLatin1String("Z")) << "the letter of the game before";
}

TEST_F(BoardDisplayTest, showsEveryEntryInItsBoxAndEveryGuessAboveItsCell)
{
    Open("Abba, cab!");
    window->solveLetter(); // slot 0: cipher Z, plain A, cells 0, 3, 7
    EXPECT_EQ(Boxes(3), "A__");
    EXPECT_EQ(Row("lblGuess", 10), "A__A, _A_!");
}

} // namespace

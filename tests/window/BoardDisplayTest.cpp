#include "WindowFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using BoardDisplayTest = WindowFixture;

// A tag of exactly n cells with a space where the line breaks, so that none is added.
std::string TagOfCells(int n)
{
    std::string tag;
    for (int i = 0; i < n; ++i)
        tag += i == 43 ? ' ' : static_cast<char>('a' + i % 26);
    return tag;
}

TEST_F(BoardDisplayTest, showsExactlyTheCellsOfTheTag)
{
    Open("x");
    for (int cells : {10, 44, 45, 80, 1}) {
        Next(TagOfCells(cells));
        ASSERT_EQ(state().lastCell, cells - 1);
        for (int i = 0; i < 80; ++i) {
            for (const char* row : {"lblTag", "lblGuess"}) {
                const QLabel* cell = label(row, i);
                const bool used = i < cells;
                EXPECT_EQ(Shown(cell), used) << cells << " cells, " << row << i;
                EXPECT_EQ(cell->isEnabled(), used) << cells << " cells, " << row << i;
            }
            if (i < cells) {
                EXPECT_EQ(label("lblTag", i)->text().toStdString(), state().cells[i].cipher);
                EXPECT_EQ(label("lblGuess", i)->text().toStdString(), state().cells[i].guess);
            }
        }
    }
    Next(TagOfCells(45));
    EXPECT_EQ(label("lblTag", 44)->pos(), QPoint(8, 232)) << "cell 44 begins the second line";
    EXPECT_EQ(label("lblTag", 43)->text(), QLatin1String(" "));
}

TEST_F(BoardDisplayTest, showsOneEmptyBoxForEachCipherLetter)
{
    const std::string twenty = "abcdefghij klmnopqrst";
    Open(twenty);
    window->solvePuzzle();
    const QString letterOf12 = label("lblSolve", 12)->text();
    const QString entryOf12 = box(12)->text();
    ASSERT_FALSE(entryOf12.isEmpty());

    Next("Abcdefgh");
    for (int k = 0; k < 26; ++k) {
        EXPECT_EQ(Shown(box(k)), k < 8) << "box " << k;
        EXPECT_EQ(box(k)->isEnabled(), k < 8) << "box " << k;
        EXPECT_EQ(Shown(label("lblSolve", k)), k < 8) << "label " << k;
        EXPECT_EQ(label("lblSolve", k)->isEnabled(), k < 8) << "label " << k;
        if (k < 8) {
            EXPECT_EQ(box(k)->text(), QString()) << k;
            EXPECT_EQ(label("lblSolve", k)->text().toStdString(), state().slotLetters[k]);
        }
    }
    EXPECT_EQ(label("lblSolve", 12)->text(), letterOf12) << "a hidden slot keeps its letter";
    EXPECT_EQ(box(12)->text(), entryOf12) << "and its text";

    Next(twenty);
    for (int k = 0; k < 20; ++k) {
        EXPECT_TRUE(Shown(box(k)) && box(k)->isEnabled()) << k;
        EXPECT_EQ(box(k)->text(), QString()) << "shown again empty: " << k;
    }
    EXPECT_FALSE(Shown(box(20)));
}

TEST_F(BoardDisplayTest, keepsSlotZeroAndCellZeroOnTheBoardWithoutLetters)
{
    Open("42");
    EXPECT_EQ(state().lastSlot, -1);
    EXPECT_TRUE(Shown(box(0)) && box(0)->isEnabled());
    EXPECT_TRUE(Shown(label("lblSolve", 0)));
    EXPECT_EQ(label("lblSolve", 0)->text(), QString()) << "no game has had a letter yet";
    EXPECT_TRUE(Shown(label("lblTag", 0)));
    EXPECT_EQ(label("lblGuess", 0)->text(), QLatin1String("4"));
    EXPECT_FALSE(Shown(box(1)));

    Next("Abc");
    Next("7");
    EXPECT_EQ(label("lblSolve", 0)->text(), QLatin1String("Z")) << "the letter of the game before";
}

TEST_F(BoardDisplayTest, showsEveryEntryInItsBoxAndEveryGuessAboveItsCell)
{
    Open("Abba, cab!");
    window->solveLetter(); // slot 0: cipher Z, plain A, cells 0, 3, 7
    EXPECT_EQ(box(0)->text(), QLatin1String("A"));
    for (int i = 0; i < 10; ++i) {
        const bool slot0 = i == 0 || i == 3 || i == 7;
        EXPECT_EQ(label("lblGuess", i)->text().toStdString(), slot0 ? "A" : state().cells[i].guess)
            << i;
    }
    EXPECT_EQ(label("lblGuess", 4)->text(), QLatin1String(","));
    EXPECT_EQ(label("lblGuess", 1)->text(), QString());
}

} // namespace

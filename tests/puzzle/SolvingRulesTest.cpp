// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// "Abba, cab!" under the shifted key: slot 0 is Z (plain A), slot 1 is A (plain B), slot 2 is
// B (plain C). Cells 0, 3, 7 belong to slot 0; 1, 2, 8 to slot 1; 6 to slot 2.
struct SolvingRulesTest : GameFixture {
    void SetUp() override { Start("Abba, cab!"); }

    // Sets the entries of slots 0, 1, 2, ... to the characters of `texts` ("_" for empty).
    void Enter(const std::string& texts)
    {
        // A text shorter than three characters touches just the leading slots: "_" clears slot 0
        // and leaves slots 1 and 2 as they were.
        for (int k = 0; k < static_cast<int>(texts.size()); ++k)
            puzzle.ChangeEntry(k, texts[k] == '_' ? "" : std::string(1, texts[k]));
    }

    // Starts the game again with the focus left in box k: slots 0 and k are current.
    void RestartWithFocusIn(int k)
    {
        // The focus has to come first: gaining it leaves k as the one current slot in use, and the
        // start then adds slot 0 without removing k. The other way round, slot 0 would lose its
        // mark.
        puzzle.FocusGained(k);
        Start("Abba, cab!");
    }
    // Counts over the whole test, as a new game does not set it back to zero.
    int Wins() const { return board.winMessages; }
};

// The game is marked won before its message shows: whatever runs while the message is open sees
// that, and shows no second message.
TEST_F(SolvingRulesTest, marksTheWinBeforeItsMessageShows)
{
    bool wonWhileShown = false;
    board.whileTheWinShows = [this, &wonWhileShown] {
        wonWhileShown = state().hasWon;
        Enter("_");
        puzzle.SolveAllSlots();
    };
    puzzle.SolveAllSlots();
    EXPECT_TRUE(wonWhileShown);
    EXPECT_EQ(Wins(), 1);
}

TEST_F(SolvingRulesTest, anEntryShowsAboveEveryCellOfItsCipherLetter)
{
    // Drops what starting the game recorded, so that the list below can be compared whole.
    board.calls.clear();
    puzzle.ChangeEntry(1, "B");
    EXPECT_EQ(Row(&TagCell::guess), "_BB_, __B!");
    // The box is told first, then the cells of slot 1 in ascending order.
    EXPECT_EQ(board.calls, (std::vector<std::string>{"ShowEntry 1 'B'", "ShowGuess 1 'B'",
                                                     "ShowGuess 2 'B'", "ShowGuess 8 'B'"}));
    puzzle.ChangeEntry(1, "X");
    EXPECT_EQ(Row(&TagCell::guess), "_XX_, __X!");
    puzzle.ChangeEntry(1, "");
    EXPECT_EQ(Row(&TagCell::guess), "____, ___!");
}

TEST_F(SolvingRulesTest, showsTheWinMessageOnceAGameAfterTheLastGuessIsShown)
{
    Enter("AB");
    EXPECT_FALSE(puzzle.IsSolved());
    board.calls.clear();
    puzzle.ChangeEntry(2, "C");
    EXPECT_TRUE(puzzle.IsSolved());
    EXPECT_EQ(Wins(), 1);
    EXPECT_EQ(board.calls.back(), "ShowWinMessage");
    // Cell 6 is the one cell of slot 2, so its guess is the last thing to change before the
    // message.
    EXPECT_EQ(board.calls.end()[-2], "ShowGuess 6 'C'");
    EXPECT_TRUE(state().hasWon);

    // Emptying slot 0 and typing A completes the tag a second time, and solving all slots finds it
    // complete again; neither may bring another message.
    Enter("_");
    Enter("A");
    puzzle.SolveAllSlots();
    EXPECT_EQ(Wins(), 1) << "erased and typed again in the same game";

    Start("Abba, cab!");
    EXPECT_FALSE(state().hasWon);
    Enter("ABC");
    EXPECT_EQ(Wins(), 2) << "the next game is won again";
}

// The tag's first and last cells count like any other: a game is not won while either lacks
// its guess, and a guess shows in both.
TEST_F(SolvingRulesTest, theFirstAndLastCellsCountForTheWin)
{
    const struct {
        const char* tag;
        const char* allButOne; // the entries of every slot but the one of that cell
        const char* guesses;   // the guess row then
        const char* all;
    } cases[] = {
        {"ab", "A_", "A_", "AB"},
        {"Abba, cab d", "ABC_", "ABBA, CAB _", "ABCD"},
        {"Abba, cab d", "_BCD", "_BB_, C_B D", "ABCD"},
        {"I", "_", "_", "I"},
    };
    for (const auto& c : cases) {
        Start(c.tag);
        Enter(c.allButOne);
        EXPECT_EQ(Row(&TagCell::guess), c.guesses) << c.tag;
        EXPECT_EQ(Wins(), 0) << c.tag << ": won without the cell";
        Enter(c.all);
        EXPECT_EQ(Row(&TagCell::guess), Row(&TagCell::plain)) << c.tag;
        EXPECT_EQ(Wins(), 1) << c.tag;
        board.winMessages = 0;
    }
}

TEST_F(SolvingRulesTest, twoSlotsWithTheSameLetterAreNotSolved)
{
    // All slots are filled, but slot 1 stands for B, so a full board is not enough to win.
    Enter("AAC");
    EXPECT_FALSE(puzzle.IsSolved());
    EXPECT_EQ(Wins(), 0);
}

TEST_F(SolvingRulesTest, checkLetterErasesTheFirstWrongCurrentSlot)
{
    // Checking goes through the current slots from slot 0 up and stops at the first wrong one.
    // With "Q_R" both marked slots are wrong, yet R stays; with "A_Q" the right slot 0 is passed
    // over and slot 2 is erased.
    const struct {
        const char* name;
        int focus;          // the box that gained the focus
        bool restarted;     // the game then started again, so that slot 0 is current too
        const char* before; // entries of slots 0..2
        const char* after;
    } cases[] = {
        {"one mark, right letter", 1, false, "_B_", "_B_"},
        {"one mark, wrong letter", 1, false, "AQC", "A_C"},
        {"one mark, empty", 2, false, "AB_", "AB_"},
        {"two marks, slot 0 right, other wrong", 2, true, "A_Q", "A__"},
        {"two marks, slot 0 wrong", 2, true, "Q_R", "__R"},
        {"two marks, both right", 2, true, "A_C", "A_C"},
    };
    for (const auto& c : cases) {
        // Gaining the focus also takes away the marks of the case before, and the three characters
        // of `before` overwrite its entries, so the cases do not affect each other.
        puzzle.FocusGained(c.focus);
        if (c.restarted)
            Start("Abba, cab!");
        Enter(c.before);
        puzzle.CheckCurrentSlot();
        EXPECT_EQ(Entries(3), c.after) << c.name;
        EXPECT_EQ(Row(&TagCell::guess)[6], c.after[2]) << c.name << ": the guesses follow";
    }
}

TEST_F(SolvingRulesTest, solveLetterFillsTheFirstCurrentSlotOnly)
{
    puzzle.FocusGained(2);
    puzzle.SolveCurrentSlot();
    EXPECT_EQ(Entries(3), "__C");
    EXPECT_EQ(Row(&TagCell::guess), "____, C__!");

    RestartWithFocusIn(2);
    puzzle.SolveCurrentSlot();
    EXPECT_EQ(Entries(3), "A__") << "slot 0 comes first of the two current slots";
    // Unlike checking, solving does not move on from a slot that is already right, so slot 2 stays
    // empty however often it is asked.
    puzzle.SolveCurrentSlot();
    EXPECT_EQ(Entries(3), "A__") << "and stays the one that is filled";
}

TEST_F(SolvingRulesTest, checkAndSolvePassOverSlotsThatAreNotCurrent)
{
    puzzle.FocusGained(1);
    // Slot 0 gets a wrong letter but is not current, so Q survives the check and the solving goes
    // to slot 1.
    Enter("Q_");
    puzzle.CheckCurrentSlot();
    puzzle.SolveCurrentSlot();
    EXPECT_EQ(Entries(3), "QB_");
}

TEST_F(SolvingRulesTest, solvePuzzleFillsEverySlotAndWinsLikeTyping)
{
    puzzle.SolveAllSlots();
    EXPECT_EQ(Row(&TagCell::guess), Row(&TagCell::plain));
    EXPECT_EQ(Entries(3), "ABC");
    EXPECT_EQ(Wins(), 1);

    Enter("_");
    puzzle.SolveAllSlots();
    EXPECT_EQ(Row(&TagCell::guess), "ABBA, CAB!") << "completed again";
    EXPECT_EQ(Wins(), 1) << "in a game already won";
}

TEST_F(SolvingRulesTest, aTagWithoutLettersIsWonWhenSlotZeroIsCleared)
{
    // With no letters there is nothing to type, so the win has to come out of the start itself,
    // when the box of slot 0 is cleared.
    Start("1 + 1 = 2");
    EXPECT_EQ(Wins(), 1);
    const auto win = std::find(board.calls.begin(), board.calls.end(), "ShowWinMessage");
    ASSERT_NE(win, board.calls.end());
    EXPECT_EQ(win[-1], "ShowEntry 0 ''");
    // The new tag has 9 cells and the one from SetUp has 10, so this call can belong to the new
    // game alone.
    EXPECT_EQ(std::count(board.calls.begin(), win, "ShowCells 9"), 1)
        << "the board already shows the new tag";

    board.calls.clear();
    puzzle.CheckCurrentSlot();
    puzzle.SolveCurrentSlot();
    puzzle.SolveAllSlots();
    EXPECT_TRUE(board.calls.empty()) << "nothing to check or solve";

    Start("2 + 2 = 4");
    EXPECT_EQ(Wins(), 2) << "clearing an empty box is a change too";
}

TEST_F(SolvingRulesTest, focusMarksOnlyTheUsedSlots)
{
    Start("abcde");
    puzzle.FocusGained(4);
    Start("ab");
    // "ab" uses slots 0 and 1, so gaining the focus rewrites those two marks and does not reach
    // the one left in slot 4.
    puzzle.FocusGained(1);
    EXPECT_FALSE(state().entries[0].current);
    EXPECT_TRUE(state().entries[1].current);
    EXPECT_TRUE(state().entries[4].current) << "above lastSlot, left alone";

    // Five letters bring slot 4 back into use with its old mark: slot 1 keeps its mark from "ab",
    // and the start adds slot 0, which makes three current slots.
    Start("abcde");
    EXPECT_TRUE(state().entries[0].current);
    EXPECT_TRUE(state().entries[1].current);
    EXPECT_TRUE(state().entries[4].current);
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClockSeededRandom.h"
#include "GameFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using NewGameTest = GameFixture;

// One cell holds one character, not one byte: the tag is 16 bytes in UTF-8 but 15 cells, 0 to 14.
// The key is applied to the capitals, so H becomes G and B becomes A, while a character that is
// not a letter stands unchanged in all three rows and needs no guess.
TEST_F(NewGameTest, laysOutTheUpperCasedTagWithItsCipherAndGuessRows)
{
    Start("Hi, Bob! 2 caf\xC3\xA9");
    EXPECT_EQ(Row(&TagCell::plain), "HI, BOB! 2 CAF\xC3\x89");
    EXPECT_EQ(Row(&TagCell::cipher), "GH, ANA! 2 BZE\xC3\x89");
    EXPECT_EQ(Row(&TagCell::guess), "__, ___! 2 ___\xC3\x89");
    EXPECT_EQ(state().lastCell, 14);
    EXPECT_TRUE(state().cells[0].isLetter);
    EXPECT_FALSE(state().cells[2].isLetter);
    EXPECT_FALSE(state().cells[14].isLetter) << "an accented capital is not a letter";
    EXPECT_FALSE(state().hasWon);
}

// Of 45 letters, those at 43 and 44 lie on either side of the break, so a hyphen goes in at 43 and
// the tag takes 46 cells. The hyphen is no letter and shows in the guess row from the start.
TEST_F(NewGameTest, fitsTheTagToTheLineBreakBeforeLayingItOut)
{
    Start(std::string(45, 'b'));
    EXPECT_EQ(Row(&TagCell::plain), std::string(43, 'B') + "-BB");
    EXPECT_EQ(state().lastCell, 45);
    EXPECT_EQ(Row(&TagCell::guess), std::string(43, '_') + "-__");

    Start(std::string(42, 'b') + " bb");
    EXPECT_EQ(Row(&TagCell::plain), std::string(42, 'B') + "  BB");
}

// Slots are numbered by first appearance, so lastSlot is the count of different letters less one:
// "Abba, cab!" has A, B and C, shown as Z, A and B, and ends at slot 2.
TEST_F(NewGameTest, collectsTheCipherLettersInOrderOfFirstAppearance)
{
    const struct {
        const char* tag;
        int lastSlot;
        std::string letters;
    } cases[] = {
        {"aaa bbb", 1, "ZA"},
        {"Abba, cab!", 2, "ZAB"},
        {"The quick brown fox jumps over the lazy dog", 25, "SGDPTHBJAQNVMEWILORUKZYXCF"},
    };
    for (const auto& c : cases) {
        Start(c.tag);
        EXPECT_EQ(state().lastSlot, c.lastSlot) << c.tag;
        EXPECT_EQ(SlotLetters(c.lastSlot + 1), c.letters) << c.tag;
    }
}

// The whole call list is compared, so order counts: the cells come first, then for each used slot
// its letter, its emptied entry and the guesses of its cells in rising order, and the unused slots
// are hidden last.
TEST_F(NewGameTest, showsEachUsedSlotBeforeClearingItsEntryAndHidesTheRest)
{
    Start("Abba, cab!");
    // Cells 0, 3, 7 show Z; 1, 2, 8 show A; 6 shows B.
    std::vector<std::string> expected = {
        "ShowCells 10",   "ShowSlot 0 Z", "ShowEntry 0 ''", "ShowGuess 0 ''", "ShowGuess 3 ''",
        "ShowGuess 7 ''", "ShowSlot 1 A", "ShowEntry 1 ''", "ShowGuess 1 ''", "ShowGuess 2 ''",
        "ShowGuess 8 ''", "ShowSlot 2 B", "ShowEntry 2 ''", "ShowGuess 6 ''",
    };
    for (int k = 3; k < kBoardSlots; ++k)
        expected.push_back("HideSlot " + std::to_string(k));
    EXPECT_EQ(board.calls, expected);
    for (int k = 0; k <= 2; ++k)
        EXPECT_EQ(state().entries[k].text, "");
    EXPECT_TRUE(state().entries[0].current);
}

TEST_F(NewGameTest, clearsThePlaceholderOfBoxZeroInTheFirstGame)
{
    EXPECT_EQ(state().entries[0].text, "T");
    Start("x");
    EXPECT_EQ(state().entries[0].text, "");
}

TEST_F(NewGameTest, keepsMarksLettersAndTextsAboveTheNewGamesLastSlot)
{
    Start("abcde");
    // Slot 3 now has the mark and slot 0 has lost it. The shorter game below uses slots 0 and 1,
    // so 3 lies outside what it resets.
    puzzle.FocusGained(3);
    puzzle.ChangeEntry(1, "Q");
    puzzle.ChangeEntry(4, "R");
    Start("ab");
    EXPECT_EQ(SlotLetters(5), "ZABCD") << "letters of slots 2..4 stay from the game before";
    EXPECT_EQ(state().entries[1].text, "") << "a used slot is cleared";
    EXPECT_EQ(state().entries[4].text, "R") << "an unused slot keeps its text";
    EXPECT_TRUE(state().entries[0].current) << "slot 0 is made current";
    EXPECT_FALSE(state().entries[1].current);
    EXPECT_TRUE(state().entries[3].current) << "an unused slot keeps its mark";
}

TEST_F(NewGameTest, givesATagWithoutLettersNoSlotButKeepsSlotZerosLetter)
{
    // Leaves A in slot 0, the cipher letter for B. The next tag has lastSlot -1, yet slot 0 is
    // still shown and cleared for it.
    Start("Bcd");
    Start("12 + 3 = 15");
    EXPECT_EQ(state().lastSlot, -1);
    EXPECT_EQ(state().slotLetters[0], "A") << "the first slot letter of the game before";
    EXPECT_EQ(Row(&TagCell::guess), "12 + 3 = 15");
    EXPECT_EQ(board.calls[1], "ShowSlot 0 A");
    EXPECT_EQ(board.calls[2], "ShowEntry 0 ''");
    EXPECT_EQ(board.calls.back(), "HideSlot 25");
    EXPECT_TRUE(state().entries[0].current);
}

TEST_F(NewGameTest, reseedsForThePickAndForTheKeyOfEachGame)
{
    folder.Write("one\ntwo\nthree\n");
    ScriptedRandom random({ScriptedRandom::Picking(1, 3)});
    Puzzle other(board, random, tagFile);
    other.SetWrapIndex(44);
    ASSERT_TRUE(other.NewGame().done());
    EXPECT_EQ(random.reseeds, 2) << "once for the pick, once for the key";
    EXPECT_EQ(other.state().lastCell, 2) << "line 1, \"one\"";
}

// Games on the real clock-seeded source get different tags and keys.
TEST_F(NewGameTest, givesAFreshTagAndKeyInEachGame)
{
    std::string lines;
    for (int i = 0; i < 1000; ++i)
        lines += "tag " + std::to_string(i) + "\n";
    folder.Write(lines);
    ClockSeededRandom random;
    Puzzle fresh(board, random, tagFile);
    fresh.SetWrapIndex(44);
    std::set<std::string> tags, keys;
    for (int game = 0; game < 5; ++game) {
        ASSERT_TRUE(fresh.NewGame().done());
        std::string tag;
        for (const TagCell& cell : fresh.state().cells)
            tag += cell.plain;
        tags.insert(tag);
        keys.insert(std::string(fresh.state().encodeKey.begin(), fresh.state().encodeKey.end()));
    }
    // Five games make ten pairs, each with a chance of about 1 in 1000 to share a tag, so one
    // repeat is allowed. Among 26! possible keys no repeat is to be expected.
    EXPECT_GE(tags.size(), 4u) << "five games of a thousand tags";
    EXPECT_EQ(keys.size(), 5u) << "five keys of 26 letters";
}

// A tag file that cannot be opened, one without a line to play, and one too large to read: the
// game stays exactly as it was, including a win already shown, and the board gets no call. The
// refusals themselves are PickTag's tests.
TEST_F(NewGameTest, leavesTheGameAsItWasWhenTheTagFileFails)
{
    const struct {
        const char* name;
        void (*make)(const TempFolder&);
    } cases[] = {
        {"missing", [](const TempFolder& f) { std::filesystem::remove(f.path / "tags.txt"); }},
        {"without a line to play", [](const TempFolder& f) { f.Write("\n\n"); }},
        {"larger than a tag file may be",
         [](const TempFolder& f) {
             // The file still begins with the playable line "a", so its size is the one reason to
             // refuse it.
             std::filesystem::resize_file(f.Write("a\n"), kMaxTagFileBytes + 1);
         }},
    };
    for (const auto& c : cases) {
        for (const bool won : {false, true}) {
            // Start also writes tags.txt anew, which undoes what the last case did to it, so it
            // has to run before c.make.
            Start("Abba, cab!");
            if (won)
                puzzle.SolveAllSlots();
            // After a win this leaves a wrong letter in slot 2, so the kept win rests on hasWon
            // and not on a solved guess row.
            puzzle.ChangeEntry(2, "Q");
            // This has to be a copy, since state() returns a reference to the live state.
            const PuzzleState before = state();
            c.make(folder);
            board.calls.clear();
            EXPECT_TRUE(puzzle.NewGame().failed()) << c.name;
            EXPECT_EQ(state(), before) << c.name;
            EXPECT_EQ(board.calls, std::vector<std::string>{}) << c.name;
            // The game goes on: solving it again shows no second win message.
            const int wins = board.winMessages;
            puzzle.SolveAllSlots();
            EXPECT_EQ(board.winMessages, wins + (won ? 0 : 1)) << c.name << (won ? ", won" : "");
        }
    }
}

// The reading is abandoned when the player asks to quit.
TEST_F(NewGameTest, leavesTheGameAsItWasWhenTheReadingIsAbandoned)
{
    Start("Abba, cab!");
    const PuzzleState before = state();
    folder.Write("other\n");
    board.calls.clear();
    // The callback refuses the first time it is asked, although "other" is a playable line.
    EXPECT_TRUE(puzzle.NewGame([] { return false; }).abandoned());
    EXPECT_EQ(state(), before);
    EXPECT_EQ(board.calls, std::vector<std::string>{});
}

} // namespace

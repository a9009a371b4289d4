// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "abc def" has six slots, 0..5, holding Z A B C D E; their right letters are A..F.
struct SlotKeysTest : GameFixture {
    // Start uses ASSERT, so a failure here in SetUp keeps the test body from running.
    void SetUp() override { Start("abc def"); }

    // Returns the MoveFocus calls that `act` makes.
    template <typename Act> std::vector<std::string> MovesOf(Act act)
    {
        // Earlier calls are dropped, the ones from Start included.
        board.calls.clear();
        act();
        std::vector<std::string> moves;
        for (const std::string& call : board.calls)
            if (call.rfind("MoveFocus", 0) == 0)
                moves.push_back(call);
        return moves;
    }
};

using Moves = std::vector<std::string>;

// Box 2 is set to A before each character, so an ignored one shows as A left in place. The
// accented and dotless letters are ignored rather than turned into a plain capital, and so are
// control characters such as 0x7F.
TEST_F(SlotKeysTest, aTypedLetterGoesIntoTheBoxInUpperCase)
{
    const struct {
        char32_t typed;
        std::string entry;
    } cases[] = {
        {U'q', "Q"},      {U'Q', "Q"},      {U'z', "Z"}, {U'7', "A"}, {U'!', "A"}, {U' ', "A"},
        {U'\u00E9', "A"}, {U'\u0131', "A"}, {0x7F, "A"}, {0x16, "A"}, {U'[', "A"},
    };
    for (const auto& c : cases) {
        puzzle.ChangeEntry(2, "A");
        puzzle.CharacterTyped(2, c.typed);
        EXPECT_EQ(state().entries[2].text, c.entry) << static_cast<unsigned>(c.typed);
    }
    puzzle.CharacterTyped(2, U'x');
    EXPECT_EQ(Row(&TagCell::guess), "__X ___") << "the letter shows above its cells";
}

// Backspace comes in as a typed character and Delete as a key; both empty the box, and with it the
// guess above its cell.
TEST_F(SlotKeysTest, backspaceAndDeleteEmptyTheBoxAndItsGuesses)
{
    puzzle.CharacterTyped(3, U'd');
    puzzle.CharacterTyped(3, kBackspace);
    EXPECT_EQ(Entries(6), "______");
    puzzle.CharacterTyped(3, U'd');
    puzzle.KeyDown(3, SlotKey::Delete);
    EXPECT_EQ(Entries(6), "______");
    EXPECT_EQ(Row(&TagCell::guess), "___ ___");
}

// The moves wrap at lastSlot, 5 here, not at the end of the board's boxes: Right from 5 goes to 0
// and Left from 0 goes to 5. The key of an Enter row is not used.
TEST_F(SlotKeysTest, enterAndTheArrowsMoveAmongTheUsedBoxesAndWrap)
{
    const struct {
        const char* name;
        int box;
        bool enter; // Enter, or else the arrow
        SlotKey key;
        Moves moves;
    } cases[] = {
        {"Enter in box 2", 2, true, {}, {"MoveFocus 3"}},
        {"Enter in the last box", 5, true, {}, {"MoveFocus 0"}},
        {"Right in box 0", 0, false, SlotKey::Right, {"MoveFocus 1"}},
        {"Right in the last box", 5, false, SlotKey::Right, {"MoveFocus 0"}},
        {"Left in box 3", 3, false, SlotKey::Left, {"MoveFocus 2"}},
        {"Left in box 0", 0, false, SlotKey::Left, {"MoveFocus 5"}},
        {"Delete moves nothing", 4, false, SlotKey::Delete, {}},
    };
    for (const auto& c : cases) {
        const Moves moves = MovesOf([&] {
            if (c.enter)
                puzzle.CharacterTyped(c.box, kEnter);
            else
                puzzle.KeyDown(c.box, c.key);
        });
        EXPECT_EQ(moves, c.moves) << c.name;
    }
}

// With lastSlot -1, Right and Enter wrap to box 0, so MoveFocus 0 is called though that box is the
// one in use. Left would wrap to -1, which is no box, and makes no call.
TEST_F(SlotKeysTest, theArrowsStayInBoxZeroWhenTheTagHasNoLetter)
{
    Start("1 2 3");
    EXPECT_EQ(MovesOf([&] { puzzle.KeyDown(0, SlotKey::Left); }), Moves{});
    EXPECT_EQ(MovesOf([&] { puzzle.KeyDown(0, SlotKey::Right); }), Moves{"MoveFocus 0"});
    EXPECT_EQ(MovesOf([&] { puzzle.CharacterTyped(0, kEnter); }), Moves{"MoveFocus 0"});
}

} // namespace

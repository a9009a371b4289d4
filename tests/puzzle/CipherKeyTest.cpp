// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CipherKey.h"

#include "ClockSeededRandom.h"
#include "Fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Checks the properties of a key over many games with a real generator, and exact keys with
// scripted draws. MakeKey shuffles the alphabet, moves fixed letters away and fills both keys of
// the state, so the expected strings depend on the order of its draws.
std::string Text(const std::array<char, kLetters>& key)
{
    return std::string(key.begin(), key.end());
}

TEST(MakeKey, givesADerangementAndItsInverseAfterEveryReseed)
{
    // Each reading of the clock is one nanosecond later than the last, so no two readings are
    // equal.
    std::chrono::nanoseconds now{0};
    ClockSeededRandom random([&now] { return now += std::chrono::nanoseconds{1}; });
    PuzzleState state;
    for (int game = 0; game < 5000; ++game) {
        MakeKey(state, random);
        std::string sorted = Text(state.encodeKey);
        std::sort(sorted.begin(), sorted.end());
        // Checked first, because a full alphabet keeps the decodeKey index below within 0 to 25.
        ASSERT_EQ(sorted, "ABCDEFGHIJKLMNOPQRSTUVWXYZ") << "game " << game;
        for (int p = 0; p < kLetters; ++p) {
            ASSERT_NE(state.encodeKey[p], 'A' + p) << "game " << game;
            ASSERT_EQ(state.decodeKey[state.encodeKey[p] - 'A'], 'A' + p) << "game " << game;
        }
    }
}

TEST(MakeKey, withASourceOfZerosShiftsTheAlphabetByOne)
{
    ScriptedRandom zeros;
    PuzzleState state;
    MakeKey(state, zeros);
    // Each draw swaps the next position with position 0: A, BA, CAB, and so on until Z leads.
    EXPECT_EQ(Text(state.encodeKey), "ZABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(Text(state.decodeKey), "BCDEFGHIJKLMNOPQRSTUVWXYZA");
    EXPECT_EQ(zeros.reseeds, 1);
    EXPECT_EQ(zeros.draws, 26u) << "no fixed letter to remove";
}

TEST(MakeKey, rescansUntilADrawMovesTheFixedLetterAway)
{
    // The shuffle leaves Z in place; the fix-up then draws Z's own position three times, a
    // swap with itself, before it draws A.
    std::vector<double> script(25, ScriptedRandom::Picking(0, 26));
    // After 25 swaps with position 0 the key reads Y, A to X, Z; this draw swaps Z with itself.
    script.push_back(ScriptedRandom::Picking(25, 26));
    for (int j : {25, 25, 25, 0})
        script.push_back(ScriptedRandom::Picking(j, 26));
    ScriptedRandom random(script, 0.999);
    PuzzleState state;
    MakeKey(state, random);
    EXPECT_EQ(Text(state.encodeKey), "ZABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(random.draws, script.size());
}

TEST(MakeKey, overwritesTheWholeKeyOfTheGameBefore)
{
    PuzzleState state;
    state.encodeKey.fill('Q');
    state.decodeKey.fill('Q');
    ScriptedRandom zeros;
    MakeKey(state, zeros);
    EXPECT_EQ(Text(state.decodeKey), "BCDEFGHIJKLMNOPQRSTUVWXYZA");
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Fakes.h"
#include "FileSource.h"
#include "PickTag.h"
#include "Puzzle.h"
#include "Refusals.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>

// A puzzle on a RecordingBoard, reading tags.txt in a temporary folder. With a source of zeros the
// key shifts the alphabet by one (A is shown as Z, B as A, ...) and the pick is always the file's
// last playable line.
struct GameFixture : ::testing::Test {
    TempFolder folder;
    RecordingBoard board;
    ScriptedRandom zeros;
    FileSource tagFile{kTagFileName};
    Puzzle puzzle{board, zeros, tagFile};

    GameFixture() { puzzle.SetWrapIndex(44); }

    const PuzzleState& state() const { return puzzle.state(); }

    // Starts a game on `tag`; board.calls then holds only the new game's calls.
    void Start(const std::string& tag)
    {
        folder.Write(tag + "\n");
        board.calls.clear();
        const Outcome outcome = puzzle.NewGame();
        ASSERT_TRUE(outcome.done()) << Described(outcome.refusal);
    }

    // Returns one row of the board as text: a character for each cell, "_" for an empty one.
    std::string Row(std::string TagCell::*field) const
    {
        std::string row;
        for (const TagCell& cell : state().cells)
            row += (cell.*field).empty() ? "_" : cell.*field;
        return row;
    }

    // Returns the entries of slots 0..count - 1, "_" for an empty one.
    std::string Entries(int count) const
    {
        std::string texts;
        for (int k = 0; k < count; ++k)
            texts += state().entries[k].text.empty() ? "_" : state().entries[k].text;
        return texts;
    }

    std::string SlotLetters(int count) const
    {
        std::string letters;
        for (int k = 0; k < count; ++k)
            letters += state().slotLetters[k].empty() ? "_" : state().slotLetters[k];
        return letters;
    }
};

// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Board.h"
#include "ByteSource.h"
#include "Outcome.h"
#include "PickTag.h"
#include "PuzzleState.h"
#include "RandomSource.h"
#include "SlotKey.h"

#include <cstddef>
#include <functional>
#include <string>

// One game at a time: builds each new game's state and shows it on `board`. The board, the random
// source and the tag file must outlive the puzzle; the tag file is read in pieces of
// `bufferBytes`.
class Puzzle {
public:
    Puzzle(Board& board, RandomSource& random, ByteSource& tagFile,
           std::size_t bufferBytes = kTagFileBufferBytes);

    const PuzzleState& state() const { return puzzleState; }

    // Sets the first cell of the board's second line; call it once, before the first NewGame.
    void SetWrapIndex(int wrapIndex);

    // Picks a random line of the tag file (PickTag, with `keepReading`) and starts a game on it
    // as NewGame(pick) does. Blocks while the file is read.
    Outcome NewGame(const std::function<bool()>& keepReading = {});
    // Starts a new game on `pick`'s tag: upper-cases it, makes a new key, fits the tag to the
    // line break, lays out its cells, collects its slots and clears their entries, showing each
    // step on the board. Slot 0 becomes current; the other slots' current flags are unchanged.
    //
    // When the pick failed (a tag file that cannot be read or has no playable line) or was
    // abandoned, returns its outcome and leaves the state and the board unchanged, including
    // whether the game in progress has been won.
    Outcome NewGame(TagPick pick);

    // Sets slot k's entry to `text` (0 <= k < kBoardSlots), shows it, then calls SetSlotGuess(k).
    // Setting the text that the entry already holds counts as a change too.
    void ChangeEntry(int k, std::string text);

    // Copies slot k's entry into the guess of every cell with its cipher letter, then shows the
    // win message if the guess row now matches the tag and it has not been shown in this game.
    void SetSlotGuess(int k);
    // True when every cell's guess equals its plain character.
    bool IsSolved() const;

    // Clears the entry of the first current slot, in slot order, that does not hold its right
    // letter; current slots that hold theirs are skipped.
    void CheckCurrentSlot();
    // Fills the first current slot, in slot order, with its right letter.
    void SolveCurrentSlot();
    // Fills every used slot with its right letter, in slot order.
    void SolveAllSlots();

    // Box k got the focus: k becomes the only current slot among the used ones. Slots above
    // lastSlot keep their flags.
    void FocusGained(int k);
    // The player typed `c` in box k: a letter goes into the box in upper case, kBackspace clears
    // it, kEnter moves the focus on as Right does. Any other character is ignored.
    void CharacterTyped(int k, char32_t c);
    // `key` was pressed in box k. Left from box 0 goes to the last used box, or does nothing when
    // the tag has no letter.
    void KeyDown(int k, SlotKey key);

private:
    std::string RightLetter(int k) const;
    int NextBox(int k) const;
    void LayOutCells(const std::u32string& tag);
    void CollectSlots();
    void ResetSlots();

    Board& board;
    RandomSource& random;
    ByteSource& tagFile;
    std::size_t bufferBytes;
    PuzzleState puzzleState;
};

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

// One game at a time: builds each new game into its state and shows it on `board`. The board,
// the random source and the tag file must outlive the puzzle; the tag file is read in pieces of
// `bufferBytes`.
class Puzzle {
public:
    Puzzle(Board& board, RandomSource& random, ByteSource& tagFile,
           std::size_t bufferBytes = kTagFileBufferBytes);

    const PuzzleState& state() const { return puzzleState; }

    // Fixes the first cell of the board's second line; call it once, before the first NewGame.
    void SetWrapIndex(int wrapIndex);

    // Starts a new game on a random line of the tag file (PickTag, asking `keepReading`), as
    // NewGame(pick) does.
    Outcome NewGame(const std::function<bool()>& keepReading = {});
    // Starts a new game on the tag of `pick`: upper-cases it, makes a new key, fits the tag to
    // the line break, lays out its cells, collects its slots and clears their entries, showing
    // each step on the board. Slot 0 is marked current; the other marks are left as they are.
    //
    // When the pick failed (a tag file that cannot be read or holds no playable line) or was
    // abandoned, returns its outcome and leaves the state and the board exactly as they were, a
    // win shown in the game in progress included.
    Outcome NewGame(TagPick pick);

    // An entry change: sets slot k's text, 0 <= k < kBoardSlots, shows it, then runs
    // SetSlotGuess(k). Setting the text that the entry already holds is a change too.
    void ChangeEntry(int k, std::string text);

    // Copies slot k's entry into the guess of every cell of its cipher letter, then shows the win
    // message if the guess row now spells the tag and it has not been shown in this game.
    void SetSlotGuess(int k);
    // Every cell's guess equals its character.
    bool IsSolved() const;

    // Erases the entry of the first current slot, in slot order, that does not hold its right
    // letter; current slots holding theirs are passed over.
    void CheckCurrentSlot();
    // Fills the first current slot, in slot order, with its right letter.
    void SolveCurrentSlot();
    // Fills every used slot with its right letter, in slot order.
    void SolveAllSlots();

    // Box k gained the focus: of the used slots, k alone is current. Marks above lastSlot stay.
    void FocusGained(int k);
    // The player typed character c in box k: a letter goes into the box in upper case,
    // kBackspace empties it, kEnter moves the focus on as Right does. Anything else changes
    // nothing.
    void CharacterTyped(int k, char32_t c);
    // A key went down in box k. Left from box 0 goes to the last used box, or nowhere when the
    // tag has no letter.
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

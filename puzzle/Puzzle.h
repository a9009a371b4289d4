#pragma once

#include "Board.h"
#include "PuzzleState.h"
#include "RandomSource.h"

#include <optional>
#include <string>

// One game at a time: builds each new game into its state and shows it on `board`. The board
// and the random source must outlive the puzzle.
class Puzzle {
public:
    Puzzle(Board& board, RandomSource& random);

    const PuzzleState& state() const { return puzzleState; }

    // Fixes the first cell of the board's second line; call it once, before the first NewGame.
    void SetWrapIndex(int wrapIndex);

    // Starts a new game on a random line of tags.txt in the current directory: picks the tag,
    // upper-cases it, makes a new key, fits the tag to the line break, lays out its cells,
    // collects its slots and clears their entries, showing each step on the board. Slot 0 is
    // marked current; the other marks are left as they are.
    //
    // Returns the reason when the tag file cannot be read or holds no playable line; the state
    // and the board are then left exactly as they were.
    std::optional<std::string> NewGame();

    // Sets slot k's entry text, 0 <= k < kSlotCount, and shows it: an entry change.
    void ChangeEntry(int k, std::string text);

private:
    void LayOutCells(const std::u32string& tag);
    void CollectSlots();
    void ResetSlots();

    Board& board;
    RandomSource& random;
    PuzzleState puzzleState;
};

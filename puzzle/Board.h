#pragma once

#include "PuzzleState.h"

#include <string>
#include <vector>

// What the game asks of the window that shows it: the one seam between the rules and the
// toolkit. The game calls these as its state changes, each with what is to be shown. Cells run
// 0..kBoardCells - 1, slots 0..kBoardSlots - 1.
class Board {
public:
    virtual ~Board() = default;

    // Shows the cipher and guess rows of `cells`, one or more, and hides the board's other cells.
    virtual void ShowCells(const std::vector<TagCell>& cells) = 0;
    // Shows slot k with its cipher letter.
    virtual void ShowSlot(int k, const std::string& letter) = 0;
    // Hides slot k, k >= 1, keeping its letter and text for a later game.
    virtual void HideSlot(int k) = 0;
    // Cell i's guess is now `guess`.
    virtual void ShowGuess(int i, const std::string& guess) = 0;
    // Slot k's entry is now `text` (or was set again to the same text).
    virtual void ShowEntry(int k, const std::string& text) = 0;
    // Shows the win message and returns when the player has closed it.
    virtual void ShowWinMessage() = 0;
    // Gives the keyboard focus to box m, a shown box; its focus gain follows as usual.
    virtual void MoveFocus(int m) = 0;
};

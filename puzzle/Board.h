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

    // Shows the cipher and guess rows of `cells` and hides the board's other cells; cell 0 is
    // shown in every game, even when there is none.
    virtual void ShowCells(const std::vector<TagCell>& cells) = 0;
    // Shows slot k with its cipher letter; slot 0 is always shown.
    virtual void ShowSlot(int k, const std::string& letter) = 0;
    // Hides slot k, k >= 1, keeping its letter and text for a later game.
    virtual void HideSlot(int k) = 0;
    // Cell i's guess is now `guess`.
    virtual void ShowGuess(int i, const std::string& guess) = 0;
    // Slot k's entry is now `text` (or was set again to the same text).
    virtual void ShowEntry(int k, const std::string& text) = 0;
    // Stops (false) or resumes (true) input to the window: keys, clicks and commands given in
    // between are dropped. The focus stays where it is.
    virtual void EnableInput(bool enabled) = 0;
    // Asked now and then while the tag file is read, with input stopped: false when the player
    // has asked to end the program, which gives the reading up. The window may deal with its
    // pending events here.
    virtual bool KeepReading() = 0;
    // Shows the win message and returns when the player has closed it.
    virtual void ShowWinMessage() = 0;
    // Gives the keyboard focus to box m, a shown box; its focus gain follows as usual.
    virtual void MoveFocus(int m) = 0;
};

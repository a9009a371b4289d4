#pragma once

#include "PuzzleState.h"

// What the game asks of the window that shows it. The game calls these as its state changes;
// each call passes the state that is to be shown. Cells run 0..kBoardCells - 1, slots
// 0..kSlotCount - 1.
class Board {
public:
    virtual ~Board() = default;

    // Shows the cipher and guess rows of cells 0..lastCell and hides the other cells; cell 0 is
    // shown in every game.
    virtual void ShowCells(const PuzzleState& state) = 0;
    // Shows slot k with its letter, slotLetters[k]; slot 0 is always shown.
    virtual void ShowSlot(const PuzzleState& state, int k) = 0;
    // Hides slot k, k >= 1, keeping its letter and text for a later game.
    virtual void HideSlot(int k) = 0;
    // Cell i's guess changed.
    virtual void ShowGuess(const PuzzleState& state, int i) = 0;
    // Slot k's entry text changed (or was set again to the same text).
    virtual void ShowEntry(const PuzzleState& state, int k) = 0;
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

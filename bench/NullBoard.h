#pragma once

#include "Board.h"

// A board that shows nothing, so that a benchmark measures the game alone.
struct NullBoard : Board {
    void ShowCells(const PuzzleState&) override {}
    void ShowSlot(const PuzzleState&, int) override {}
    void HideSlot(int) override {}
    void ShowGuess(const PuzzleState&, int) override {}
    void ShowEntry(const PuzzleState&, int) override {}
    void EnableInput(bool) override {}
    bool KeepReading() override { return true; }
    void ShowWinMessage() override {}
    void MoveFocus(int) override {}
};

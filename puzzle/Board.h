// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PuzzleState.h"

#include <string>
#include <vector>

// What the rules ask of the window: the one interface between the puzzle and the toolkit. The
// puzzle calls these as its state changes. Cells are 0..kBoardCells - 1, slots 0..kBoardSlots - 1.
class Board {
public:
    virtual ~Board() = default;

    // Shows the cipher and guess rows of `cells` (at least one) and hides the other cells.
    virtual void ShowCells(const std::vector<TagCell>& cells) = 0;
    // Shows slot k with its cipher letter.
    virtual void ShowSlot(int k, const std::string& letter) = 0;
    // Hides slot k, k >= 1; its letter and text stay for a later game.
    virtual void HideSlot(int k) = 0;
    virtual void ShowGuess(int i, const std::string& guess) = 0;
    // Shows `text` in slot k's box; also called when the text is unchanged.
    virtual void ShowEntry(int k, const std::string& text) = 0;
    // Shows the win message; blocks until the player closes it.
    virtual void ShowWinMessage() = 0;
    // Gives the keyboard focus to box m, which is shown. The focus change is reported back like
    // any other (Puzzle::FocusGained).
    virtual void MoveFocus(int m) = 0;
};

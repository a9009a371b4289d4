// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Board.h"

// A board that shows nothing, so that a benchmark measures the game alone.
struct NullBoard : Board {
    void ShowCells(const std::vector<TagCell>&) override {}
    void ShowSlot(int, const std::string&) override {}
    void HideSlot(int) override {}
    void ShowGuess(int, const std::string&) override {}
    void ShowEntry(int, const std::string&) override {}
    void ShowWinMessage() override {}
    void MoveFocus(int) override {}
};

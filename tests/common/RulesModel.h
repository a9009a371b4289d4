// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PuzzleState.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

// The game's rules, written again as plainly as they read and apart from the game's code, for the
// tests that play at random and compare: the entries and their current flags, the focus, the
// wins. A fault in the game's code for them shows as a difference.
//
// What it cannot catch: a new game's tag, cells and key are copied from the game (NewGame), so a
// fault in picking the tag, laying it out or making the key goes unseen here (the puzzle's own
// tests and the fuzzer look for those); and it upper-cases with the game's own UpperCase.
// Everything after a new game follows from the rules alone.
struct RulesModel {
    std::vector<std::string> plain, cipher; // the cells, as the game laid them out
    std::vector<int> slotOfCell;            // the slot of each cell's cipher letter, or -1
    std::array<char, kLetters> decodeKey{};
    std::array<std::string, kBoardSlots> slotLetters;
    int lastSlot = -1;
    std::array<std::string, kBoardSlots> entries{"T"};
    std::array<bool, kBoardSlots> current{};
    bool hasWon = false;
    int wins = 0;  // win messages shown since the model began
    int focus = 0; // the box with the keyboard focus

    // Returns the number of boxes shown: the used slots, and box 0 always.
    int Shown() const { return std::max(lastSlot, 0) + 1; }
    // The used slot after box k, and before it, each wrapping round; -1 before box 0 when no
    // slot is used.
    int Next(int k) const { return k + 1 > lastSlot ? 0 : k + 1; }
    int Previous(int k) const { return k - 1 < 0 ? lastSlot : k - 1; }
    const std::string& Guess(std::size_t i) const
    {
        return slotOfCell[i] < 0 ? plain[i] : entries[slotOfCell[i]];
    }
    std::string Right(int k) const { return std::string(1, decodeKey[slotLetters[k][0] - 'A']); }

    // An entry change, and the win at the first full match of a game.
    void Change(int k, std::string text)
    {
        entries[k] = std::move(text);
        for (std::size_t i = 0; i < plain.size(); ++i) {
            if (Guess(i) != plain[i])
                return;
        }
        if (!hasWon) {
            hasWon = true;
            ++wins;
        }
    }
    // Box k gets the focus: k becomes the only current slot among the used ones.
    void Gain(int k)
    {
        focus = k;
        for (int i = 0; i <= lastSlot; ++i)
            current[i] = i == k;
    }

    void CheckLetter()
    {
        for (int k = 0; k <= lastSlot; ++k) {
            if (current[k] && entries[k] != Right(k)) {
                Change(k, "");
                return;
            }
        }
    }
    void SolveLetter()
    {
        for (int k = 0; k <= lastSlot; ++k) {
            if (current[k]) {
                Change(k, Right(k));
                return;
            }
        }
    }
    void SolvePuzzle()
    {
        for (int k = 0; k <= lastSlot; ++k)
            Change(k, Right(k));
    }

    // A new game on the tag and key that `game` holds.
    void NewGame(const PuzzleState& game)
    {
        plain.clear();
        cipher.clear();
        for (const TagCell& cell : game.cells) {
            plain.push_back(cell.plain);
            cipher.push_back(cell.cipher);
        }
        decodeKey = game.decodeKey;
        int n = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            const bool letter = plain[i].size() == 1 && plain[i][0] >= 'A' && plain[i][0] <= 'Z';
            if (letter && std::find(slotLetters.begin(), slotLetters.begin() + n, cipher[i]) ==
                              slotLetters.begin() + n)
                slotLetters[n++] = cipher[i];
        }
        lastSlot = n - 1;
        slotOfCell.assign(plain.size(), -1);
        for (std::size_t i = 0; i < plain.size(); ++i) {
            const auto slot = std::find(slotLetters.begin(), slotLetters.begin() + n, cipher[i]);
            if (slot != slotLetters.begin() + n)
                slotOfCell[i] = static_cast<int>(slot - slotLetters.begin());
        }
        hasWon = false;
        Change(0, "");
        current[0] = true;
        for (int k = 1; k <= lastSlot; ++k)
            Change(k, "");
        // A hidden box loses the focus to box 0.
        if (focus > lastSlot && focus > 0)
            Gain(0);
    }
};

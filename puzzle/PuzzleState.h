// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <vector>

// The letters A to Z, indexed from 0.
inline constexpr int kLetters = 26;

// The board has room for this many cells (two lines) and this many slots (one per letter).
inline constexpr int kBoardCells = 80;
inline constexpr int kBoardSlots = kLetters;

// One character of the laid-out tag. Texts are UTF-8: `plain` and `cipher` are exactly one
// character (code point); `guess` is "" or the text of the cell's slot entry.
struct TagCell {
    std::string plain;  // upper case
    std::string guess;  // a letter cell: "" until guessed; any other cell: `plain`
    std::string cipher; // a letter cell: its cipher letter; any other cell: `plain`
    bool isLetter = false;

    bool operator==(const TagCell&) const = default;
};

// The state of one slot's box.
struct SlotEntry {
    std::string text;     // "" or one capital letter
    bool current = false; // the slot that Check Letter and Solve Letter act on

    bool operator==(const SlotEntry&) const = default;
};

// The state of one game, refilled in place by each new game. The keys hold 'A'..'Z' and are
// indexed by letter (A is 0).
struct PuzzleState {
    std::array<char, kLetters> encodeKey{}; // plain letter -> cipher letter
    std::array<char, kLetters> decodeKey{}; // cipher letter -> plain letter
    std::vector<TagCell> cells;             // 0..lastCell
    int lastCell = -1;
    // The distinct cipher letters, in order of first appearance, in 0..lastSlot; entries above
    // lastSlot keep what an earlier game left there.
    std::array<std::string, kBoardSlots> slotLetters;
    int lastSlot = -1; // -1 when the tag has no letter
    // Box 0 holds a placeholder until the first game, which clears it like any other entry.
    std::array<SlotEntry, kBoardSlots> entries{SlotEntry{"T", false}};
    int wrapIndex = kBoardCells; // first cell of the second line; set once (SetWrapIndex)
    bool hasWon = false;         // the win message has been shown in this game

    bool operator==(const PuzzleState&) const = default;
};

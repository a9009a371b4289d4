#pragma once

#include <array>
#include <string>
#include <vector>

// The letters A to Z, which are indexed from 0.
inline constexpr int kLetters = 26;

// The board has room for this many cells (two lines) and this many slots (one per letter).
inline constexpr int kBoardCells = 80;
inline constexpr int kBoardSlots = kLetters;

// One character of the laid-out tag. Texts are UTF-8; `plain` and `cipher` hold exactly one
// character (code point), `guess` is "" or whatever the cell's slot entry holds.
struct TagCell {
    std::string plain;  // upper case
    std::string guess;  // a letter cell: "" until guessed; any other cell: `plain` itself
    std::string cipher; // a letter cell: its cipher letter; any other cell: `plain` itself
    bool isLetter = false;

    bool operator==(const TagCell&) const = default;
};

// The input state of one slot's box.
struct SlotEntry {
    std::string text; // what the box shows: "" or one capital letter
    bool current = false;

    bool operator==(const SlotEntry&) const = default;
};

// The record of one game, refilled in place by every new game. Keys hold the capitals 'A'..'Z'
// and are indexed by letter (A is 0).
struct PuzzleState {
    std::array<char, kLetters> encodeKey{}; // plain letter -> cipher letter
    std::array<char, kLetters> decodeKey{}; // cipher letter -> plain letter
    std::vector<TagCell> cells;             // 0..lastCell
    int lastCell = -1;
    // The distinct cipher letters in order of first appearance in 0..lastSlot; entries above
    // lastSlot keep what an earlier game left there.
    std::array<std::string, kBoardSlots> slotLetters;
    int lastSlot = -1; // -1 when the tag has no letter
    // Before the first game, box 0 holds a placeholder so that the first game's clearing of
    // it is a change like any other.
    std::array<SlotEntry, kBoardSlots> entries{SlotEntry{"T", false}};
    int wrapIndex = kBoardCells; // first cell of the second line; set once
    bool hasWon = false;         // the win message was shown in this game

    bool operator==(const PuzzleState&) const = default;
};

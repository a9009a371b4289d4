// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Puzzle.h"

#include "CipherKey.h"
#include "Letters.h"
#include "LineBreak.h"
#include "PickTag.h"
#include "TextEncoding.h"

#include <algorithm>

// Runs a letter substitution game: a picked tag becomes cells, its distinct cipher letters become
// slots, and the text entered for a slot is copied to the cells that show its letter. Changes of
// that text go through ChangeEntry, which stores and shows it, then has SetSlotGuess update the
// cells and test for a win. The current flags follow the keyboard focus and tell CheckCurrentSlot
// and SolveCurrentSlot where to act. A new wrap index takes effect at the next NewGame, which both
// picks and lays out the tag with it.
Puzzle::Puzzle(Board& board, RandomSource& random, ByteSource& tagFile, std::size_t bufferBytes)
    : board(board), random(random), tagFile(tagFile), bufferBytes(bufferBytes)
{
}

void Puzzle::SetWrapIndex(int wrapIndex)
{
    puzzleState.wrapIndex = wrapIndex;
}

Outcome Puzzle::NewGame(const std::function<bool()>& keepReading)
{
    return NewGame(PickTag(tagFile, puzzleState.wrapIndex, random, keepReading, bufferBytes));
}

Outcome Puzzle::NewGame(TagPick pick)
{
    // The tag comes first, so that a file that cannot be read leaves the game as it was.
    if (!pick.outcome.done())
        return pick.outcome;

    puzzleState.hasWon = false;
    std::u32string tag = std::move(pick.tag);
    // LayOutCells indexes the key by c - U'A', so letters must be upper case by then: 'a' would
    // give 32.
    UpperCase(tag);
    MakeKey(puzzleState, random);
    AdjustLineBreak(tag, puzzleState.wrapIndex);
    LayOutCells(tag);
    board.ShowCells(puzzleState.cells);
    CollectSlots();
    ResetSlots();
    return {};
}

void Puzzle::LayOutCells(const std::u32string& tag)
{
    puzzleState.lastCell = static_cast<int>(tag.size()) - 1;
    puzzleState.cells.clear();
    for (char32_t c : tag) {
        TagCell cell;
        cell.plain = EncodeUtf8(c);
        cell.isLetter = IsLetter(c);
        if (cell.isLetter) {
            cell.cipher = std::string(1, puzzleState.encodeKey[c - U'A']);
        } else {
            // Any other character counts as guessed from the start, so IsSolved waits only for the
            // letters.
            cell.guess = cell.plain;
            cell.cipher = cell.plain;
        }
        puzzleState.cells.push_back(std::move(cell));
    }
}

void Puzzle::CollectSlots()
{
    auto& letters = puzzleState.slotLetters;
    int n = 0;
    // Slots follow the order of first appearance: cipher letters X, Q, X give slots X and Q, and
    // lastSlot 1. A tag without letters gives lastSlot -1.
    for (const TagCell& cell : puzzleState.cells) {
        if (cell.isLetter &&
            std::find(letters.begin(), letters.begin() + n, cell.cipher) == letters.begin() + n)
            letters[n++] = cell.cipher;
    }
    puzzleState.lastSlot = n - 1;
}

void Puzzle::ResetSlots()
{
    board.ShowSlot(0, puzzleState.slotLetters[0]);
    ChangeEntry(0, "");
    puzzleState.entries[0].current = true;
    for (int k = 1; k < kBoardSlots; ++k) {
        if (k <= puzzleState.lastSlot) {
            board.ShowSlot(k, puzzleState.slotLetters[k]);
            ChangeEntry(k, "");
        } else {
            board.HideSlot(k);
        }
    }
}

void Puzzle::ChangeEntry(int k, std::string text)
{
    puzzleState.entries[k].text = std::move(text);
    board.ShowEntry(k, puzzleState.entries[k].text);
    SetSlotGuess(k);
}

void Puzzle::SetSlotGuess(int k)
{
    const std::string& letter = puzzleState.slotLetters[k];
    for (int i = 0; i <= puzzleState.lastCell; ++i) {
        TagCell& cell = puzzleState.cells[i];
        if (cell.cipher == letter) {
            cell.guess = puzzleState.entries[k].text;
            board.ShowGuess(i, cell.guess);
        }
    }
    if (IsSolved() && !puzzleState.hasWon) {
        // Set before the message, which blocks, and kept until the next new game, so the win is
        // announced once per game.
        puzzleState.hasWon = true;
        board.ShowWinMessage();
    }
}

bool Puzzle::IsSolved() const
{
    return std::all_of(puzzleState.cells.begin(), puzzleState.cells.end(),
                       [](const TagCell& cell) { return cell.guess == cell.plain; });
}

std::string Puzzle::RightLetter(int k) const
{
    // Undoes the key: if E is enciphered as Q, the slot lettered Q gives E.
    return std::string(1, puzzleState.decodeKey[puzzleState.slotLetters[k][0] - 'A']);
}

void Puzzle::CheckCurrentSlot()
{
    for (int k = 0; k <= puzzleState.lastSlot; ++k) {
        if (!puzzleState.entries[k].current)
            continue;
        if (puzzleState.entries[k].text != RightLetter(k)) {
            ChangeEntry(k, "");
            return;
        }
    }
}

void Puzzle::SolveCurrentSlot()
{
    for (int k = 0; k <= puzzleState.lastSlot; ++k) {
        if (puzzleState.entries[k].current) {
            ChangeEntry(k, RightLetter(k));
            return;
        }
    }
}

void Puzzle::SolveAllSlots()
{
    // The win message can appear before the loop ends, when the remaining slots were already
    // right; they are then just written again.
    for (int k = 0; k <= puzzleState.lastSlot; ++k)
        ChangeEntry(k, RightLetter(k));
}

void Puzzle::FocusGained(int k)
{
    for (int i = 0; i <= puzzleState.lastSlot; ++i)
        puzzleState.entries[i].current = i == k;
}

void Puzzle::CharacterTyped(int k, char32_t c)
{
    if (IsLetter(c))
        ChangeEntry(k, std::string(1, static_cast<char>(UpperCase(c))));
    if (c == kBackspace)
        ChangeEntry(k, "");
    if (c == kEnter)
        board.MoveFocus(NextBox(k));
}

void Puzzle::KeyDown(int k, SlotKey key)
{
    switch (key) {
    case SlotKey::Right:
        board.MoveFocus(NextBox(k));
        break;
    case SlotKey::Left:
        // Left of box 0 is the last slot. Without slots m is -1 and the focus stays put.
        if (const int m = k - 1 < 0 ? puzzleState.lastSlot : k - 1; m >= 0)
            board.MoveFocus(m);
        break;
    case SlotKey::Delete:
        ChangeEntry(k, "");
        break;
    }
}

int Puzzle::NextBox(int k) const
{
    return k + 1 > puzzleState.lastSlot ? 0 : k + 1;
}

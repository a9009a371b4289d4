// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CipherKey.h"

#include <utility>

namespace {

char LetterAt(int index)
{
    return static_cast<char>('A' + index);
}

// The first position that holds its own letter, or kLetters when there is none.
int FirstFixedLetter(const std::array<char, kLetters>& key)
{
    for (int i = 0; i < kLetters; ++i) {
        if (key[i] == LetterAt(i))
            return i;
    }
    return kLetters;
}

} // namespace

void MakeKey(PuzzleState& state, RandomSource& random)
{
    auto& key = state.encodeKey;
    for (int i = 0; i < kLetters; ++i)
        key[i] = LetterAt(i);

    random.Reseed();
    for (int i = 0; i < kLetters; ++i)
        std::swap(key[i], key[Draw(random, kLetters)]);

    // A swap with another position clears i and cannot create a fixed letter; drawing i itself
    // changes nothing, so the loop tries again.
    for (int i = FirstFixedLetter(key); i < kLetters; i = FirstFixedLetter(key))
        std::swap(key[i], key[Draw(random, kLetters)]);

    for (int i = 0; i < kLetters; ++i)
        state.decodeKey[key[i] - 'A'] = LetterAt(i);
}

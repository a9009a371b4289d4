#include "CipherKey.h"

#include <utility>

namespace {

char LetterAt(int index)
{
    return static_cast<char>('A' + index);
}

// The first position that holds its own letter, or 26 when there is none.
int FirstFixedLetter(const std::array<char, 26>& key)
{
    for (int i = 0; i < 26; ++i) {
        if (key[i] == LetterAt(i))
            return i;
    }
    return 26;
}

} // namespace

void MakeKey(PuzzleState& state, RandomSource& random)
{
    auto& key = state.encodeKey;
    for (int i = 0; i < 26; ++i)
        key[i] = LetterAt(i);

    random.Reseed();
    for (int i = 0; i < 26; ++i)
        std::swap(key[i], key[Draw(random, 26)]);

    for (int i = FirstFixedLetter(key); i < 26; i = FirstFixedLetter(key))
        std::swap(key[i], key[Draw(random, 26)]);

    for (int i = 0; i < 26; ++i)
        state.decodeKey[key[i] - 'A'] = LetterAt(i);
}

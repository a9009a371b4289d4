// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LineBreak.h"

#include "Letters.h"

#include <type_traits>

namespace {

// For code points and for the bytes of ASCII text alike.
template <typename Text> bool WordRunsAcrossTheBreak(const Text& tag, int wrapIndex)
{
    if (wrapIndex < 2)
        return false;
    const auto f = static_cast<std::size_t>(wrapIndex);
    using Unsigned = std::make_unsigned_t<typename Text::value_type>;
    const auto letter = [&](std::size_t i) {
        return IsLetter(static_cast<char32_t>(static_cast<Unsigned>(tag[i])));
    };
    // The size test comes first, as it keeps both indexes inside the tag.
    return tag.size() > f && letter(f - 1) && letter(f);
}

} // namespace

bool NeedsLineBreakAdjustment(const std::u32string& tag, int wrapIndex)
{
    return WordRunsAcrossTheBreak(tag, wrapIndex);
}

// An adjusted tag has no letter at wrapIndex - 1, so a second call leaves it alone.
void AdjustLineBreak(std::u32string& tag, int wrapIndex)
{
    if (!NeedsLineBreakAdjustment(tag, wrapIndex))
        return;
    const auto f = static_cast<std::size_t>(wrapIndex);
    // With wrapIndex 44 and letters at 42 to 44, the hyphen takes 43 and the letter from 43 opens
    // the second line. With no letter at 42, a space goes in there, that character moves to 43 and
    // the word starts at 44.
    if (IsLetter(tag[f - 2]))
        tag.insert(f - 1, 1, U'-');
    else
        tag.insert(f - 2, 1, U' ');
}

std::size_t LaidOutLength(const std::u32string& tag, int wrapIndex)
{
    return tag.size() + (NeedsLineBreakAdjustment(tag, wrapIndex) ? 1 : 0);
}

std::size_t LaidOutLengthOfAscii(std::string_view tag, int wrapIndex)
{
    return tag.size() + (WordRunsAcrossTheBreak(tag, wrapIndex) ? 1 : 0);
}

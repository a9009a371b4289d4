/*
 * Finds from the board's width where its second line begins, and fits a tag to that break with at
 * most one inserted character.
 */
#include "Layout.h"

#include "PuzzleState.h"
#include "Text.h"

int ComputeWrapIndex(int width)
{
    // For a width of 640 the limit is 616: cell 38 gives exactly 616 and stays, cell 39 gives 632
    // and wraps.
    for (int i = 1; i < kBoardCells; ++i) {
        if (8 + 16 * i > width - 24)
            return i;
    }
    return kBoardCells;
}

bool NeedsLineBreakAdjustment(const std::u32string& tag, int wrapIndex)
{
    if (wrapIndex < 2)
        return false;
    const auto f = static_cast<std::size_t>(wrapIndex);
    return tag.size() > f && IsLetter(tag[f - 1]) && IsLetter(tag[f]);
}

void AdjustLineBreak(std::u32string& tag, int wrapIndex)
{
    if (!NeedsLineBreakAdjustment(tag, wrapIndex))
        return;
    const auto f = static_cast<std::size_t>(wrapIndex);
    if (IsLetter(tag[f - 2]))
        tag.insert(f - 1, 1, U'-');
    else
        tag.insert(f - 2, 1, U' ');
}

std::size_t LaidOutLength(const std::u32string& tag, int wrapIndex)
{
    return tag.size() + (NeedsLineBreakAdjustment(tag, wrapIndex) ? 1 : 0);
}

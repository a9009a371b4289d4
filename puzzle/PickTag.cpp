// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PickTag.h"

#include "LineBreak.h"
#include "PuzzleState.h"
#include "TagFileReader.h"
#include "TextEncoding.h"

#include <cstdint>

namespace {

// True when `line`, laid out, takes no more cells than the board has. The reader has already
// skipped empty and too long lines. May decode the line into `scratch`.
bool FitsTheBoard(std::string_view line, int wrapIndex, std::u32string& scratch)
{
    // A line has no more characters than bytes, and the line break adds at most one, so short
    // lines (nearly all of them) need no decoding.
    if (line.size() < static_cast<std::size_t>(kBoardCells))
        return true;
    // Most longer lines are ASCII: one character a byte.
    if (IsAscii(line))
        return LaidOutLengthOfAscii(line, wrapIndex) <= static_cast<std::size_t>(kBoardCells);
    DecodeLine(line, scratch);
    return LaidOutLength(scratch, wrapIndex) <= static_cast<std::size_t>(kBoardCells);
}

// Returns `outcome` as PickTag does: a failure names the file.
TagPick Failure(const ByteSource& file, Outcome outcome)
{
    if (outcome.failed())
        outcome.refusal.file = file.Name();
    return {std::move(outcome), {}};
}

} // namespace

TagPick PickTag(ByteSource& file, int wrapIndex, RandomSource& random,
                const std::function<bool()>& keepReading, std::size_t bufferBytes)
{
    file.Find();
    TagFileReader reader(file, {.bufferBytes = bufferBytes}, keepReading);
    if (const Outcome started = reader.Start(); !started.done())
        return Failure(file, started);

    std::u32string scratch;
    const auto fits = [&](std::string_view line) { return FitsTheBoard(line, wrapIndex, scratch); };
    const std::uint64_t count = reader.CountLines(fits);
    if (!reader.outcome().done())
        return Failure(file, reader.outcome());
    if (count == 0)
        return Failure(file, Outcome::Failure(Refusal{.kind = Refusal::Kind::NoLineToPlay,
                                                      .limit = kBoardCells}));

    if (const Outcome started = reader.Start(); !started.done())
        return Failure(file, started);
    random.Reseed();
    // r = 0 stands for the last playable line, the count-th, so that the first pass need not
    // keep any line.
    const std::uint64_t r = Draw(random, count);
    TagLine line;
    const bool found = reader.FindLine(r == 0 ? count : r, fits, line);
    if (!reader.outcome().done())
        return Failure(file, reader.outcome());
    if (!found)
        return Failure(file, Outcome::Failure(Refusal::Kind::Changed));
    TagPick chosen;
    DecodeLine(line.bytes, chosen.tag);
    return chosen;
}

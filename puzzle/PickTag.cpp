// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PickTag.h"

#include "LineBreak.h"
#include "PuzzleState.h"
#include "TagFileReader.h"
#include "TextEncoding.h"

#include <cstdint>

namespace {

// True when `line`, decoded as a tag and laid out, takes 1 to kBoardCells cells. The reader has
// already skipped empty and too long lines. May decode the line into `scratch`.
bool Playable(std::string_view line, int wrapIndex, std::u32string& scratch)
{
    constexpr auto kCells = static_cast<std::size_t>(kBoardCells);
    // A line has no more characters than bytes, and the line break adds at most one, so a short
    // line with a printable ASCII character (nearly every line) takes 1 to kCells cells.
    if (line.size() < kCells && HasPrintableAscii(line))
        return true;
    // Most longer lines are printable ASCII: a cell a byte.
    if (IsPrintableAscii(line))
        return LaidOutLengthOfAscii(line, wrapIndex) <= kCells;
    DecodeTag(line, scratch);
    return !scratch.empty() && LaidOutLength(scratch, wrapIndex) <= kCells;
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
    const auto fits = [&](std::string_view line) { return Playable(line, wrapIndex, scratch); };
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
    DecodeTag(line.bytes, chosen.tag);
    return chosen;
}

#include "PickTag.h"

#include "Letters.h"
#include "LineBreak.h"
#include "PuzzleState.h"
#include "TagFileReader.h"
#include "TextEncoding.h"

#include <cstdint>

namespace {

// Whether a line that is not empty and not too long (the reader sees to that) lays out in no
// more cells than the board has; may decode it into `scratch`.
bool FitsTheBoard(std::string_view line, int wrapIndex, std::u32string& scratch)
{
    // A line never has more characters than bytes, and the line break adds at most one: short
    // lines, nearly all of them, need no decoding.
    if (line.size() < static_cast<std::size_t>(kBoardCells))
        return true;
    // ASCII text, nearly every longer line, has a character a byte.
    if (IsAscii(line))
        return LaidOutLengthOfAscii(line, wrapIndex) <= static_cast<std::size_t>(kBoardCells);
    DecodeLine(line, scratch);
    return LaidOutLength(scratch, wrapIndex) <= static_cast<std::size_t>(kBoardCells);
}

// The outcome as PickTag gives it: a failure names the file.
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
    // r = 0 stands for the last playable line, which is the count-th: the first pass need not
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

#include "PickTag.h"

#include "Layout.h"
#include "PuzzleState.h"
#include "TagFileReader.h"
#include "Text.h"

#include <cstdint>

namespace {

// Keeps the board from taking input for as long as it lives.
class InputPause {
public:
    explicit InputPause(Board& board) : board(board) { board.EnableInput(false); }
    ~InputPause() { board.EnableInput(true); }
    InputPause(const InputPause&) = delete;
    InputPause& operator=(const InputPause&) = delete;

private:
    Board& board;
};

// Whether `line` can be shown as a tag; may decode it into `scratch`.
bool IsPlayable(const TagLine& line, int wrapIndex, std::u32string& scratch)
{
    if (line.tooLong || line.bytes.empty())
        return false;
    // A line never has more characters than bytes, and the line break adds at most one: short
    // lines, nearly all of them, need no decoding.
    if (line.bytes.size() < static_cast<std::size_t>(kBoardCells))
        return true;
    DecodeLine(line.bytes, scratch);
    return LaidOutLength(scratch, wrapIndex) <= static_cast<std::size_t>(kBoardCells);
}

TagPick Failure(const ByteSource& file, const Outcome& outcome)
{
    if (outcome.abandoned())
        return {outcome, {}};
    return {
        Outcome::Failure("Cannot read the tag file " + file.Name() + ": " + outcome.reason + "."),
        {}};
}

// The board holds kBoardCells characters; a line that runs across its line break takes one more.
TagPick NoTag(const ByteSource& file)
{
    return {Outcome::Failure("The tag file " + file.Name() + " has no line to play: a line must be 1 to " +
                             std::to_string(kBoardCells) +
                             " characters long, counting the hyphen or space that the game adds "
                             "where a word runs across the board's line break."),
            {}};
}

} // namespace

TagPick PickTag(ByteSource& file, int wrapIndex, RandomSource& random, Board& board,
                std::size_t bufferBytes)
{
    TagFileReader reader(file, {bufferBytes, kMaxTagBytes, kMaxTagFileBytes},
                         [&board] { return board.KeepReading(); });
    if (const Outcome started = reader.Start(); !started.done())
        return Failure(file, started);
    InputPause pause(board);

    std::u32string scratch;
    TagPick chosen;
    std::uint64_t count = 0;
    reader.ForEachLine([&](const TagLine& line) {
        count += IsPlayable(line, wrapIndex, scratch) ? 1 : 0;
        return true;
    });
    if (!reader.outcome().done())
        return Failure(file, reader.outcome());
    if (count == 0)
        return NoTag(file);

    if (const Outcome started = reader.Start(); !started.done())
        return Failure(file, started);
    random.Reseed();
    // r = 0 stands for the last playable line, which is the count-th: the first pass need not
    // keep any line.
    const std::uint64_t r = Draw(random, count);
    const std::uint64_t wanted = r == 0 ? count : r;
    std::uint64_t read = 0;
    reader.ForEachLine([&](const TagLine& line) {
        if (IsPlayable(line, wrapIndex, scratch) && ++read == wanted)
            DecodeLine(line.bytes, chosen.tag);
        return read < wanted;
    });
    if (!reader.outcome().done())
        return Failure(file, reader.outcome());
    if (read < wanted)
        return Failure(file, Outcome::Failure("it changed while it was read"));
    return chosen;
}

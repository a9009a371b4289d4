#include "PickTag.h"

#include "Layout.h"
#include "PuzzleState.h"
#include "TagFileReader.h"
#include "Text.h"

#include <cstdint>
#include <filesystem>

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

TagPick Failure(const std::filesystem::path& path, const std::string& reason)
{
    return {{}, "Cannot read the tag file " + path.string() + ": " + reason + "."};
}

TagPick NoTag(const std::filesystem::path& path)
{
    return {{},
            "The tag file " + path.string() +
                " has no line that holds a tag of 1 to 80 characters."};
}

} // namespace

TagPick PickTag(int wrapIndex, RandomSource& random, Board& board)
{
    // No other file is ever open, so there is nothing to close first.
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::current_path(ec);
    if (ec)
        return {{},
                "Cannot find the current folder, where " + std::string(kTagFileName) +
                    " should be: " + ec.message() + "."};
    const std::filesystem::path path = folder / kTagFileName;

    TagFileReader reader(path);
    if (!reader.error().empty())
        return Failure(path, reader.error());
    InputPause pause(board);

    std::u32string scratch;
    TagPick chosen;
    std::uint64_t count = 0;
    reader.ForEachLine([&](const TagLine& line) {
        count += IsPlayable(line, wrapIndex, scratch) ? 1 : 0;
        return true;
    });
    if (!reader.error().empty())
        return Failure(path, reader.error());
    if (count == 0)
        return NoTag(path);

    reader.Reopen();
    if (!reader.error().empty())
        return Failure(path, reader.error());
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
    if (!reader.error().empty())
        return Failure(path, reader.error());
    if (read < wanted)
        return Failure(path, "it changed while it was read");
    return chosen;
}

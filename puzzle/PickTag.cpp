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

// Whether `line` can be shown as a tag; decodes it into `scratch`.
bool IsPlayable(const TagLine& line, int wrapIndex, std::u32string& scratch)
{
    if (line.tooLong || line.bytes.empty())
        return false;
    DecodeLine(line.bytes, scratch);
    return LaidOutLength(scratch, wrapIndex) <= static_cast<std::size_t>(kBoardCells);
}

TagPick Failure(const std::filesystem::path& path, const std::string& reason)
{
    return {{}, "Cannot read the tag file " + path.string() + ": " + reason + "."};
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

    TagLine line;
    std::u32string scratch;
    std::string chosen; // the bytes of the last playable line read
    std::uint64_t count = 0;
    while (reader.ReadLine(line)) {
        if (IsPlayable(line, wrapIndex, scratch)) {
            ++count;
            chosen.assign(line.bytes);
        }
    }
    if (!reader.error().empty())
        return Failure(path, reader.error());
    if (count == 0)
        return {{},
                "The tag file " + path.string() +
                    " has no line that holds a tag of 1 to 80 characters."};

    reader.Reopen();
    if (!reader.error().empty())
        return Failure(path, reader.error());
    random.Reseed();
    const std::uint64_t r = Draw(random, count);
    // Should the file have shrunk in the meantime, the last playable line read stands.
    for (std::uint64_t read = 0; read < r && reader.ReadLine(line);) {
        if (IsPlayable(line, wrapIndex, scratch)) {
            ++read;
            chosen.assign(line.bytes);
        }
    }
    if (!reader.error().empty())
        return Failure(path, reader.error());

    TagPick pick;
    DecodeLine(chosen, pick.tag);
    return pick;
}

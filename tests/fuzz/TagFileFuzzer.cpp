// Feeds arbitrary bytes to the game as its tags.txt, starts games from them at a few line breaks,
// then plays a short sequence of commands read from the same bytes, and checks the game's
// invariants after every step. A broken invariant aborts with a message.

#include "FileSource.h"
#include "MemorySource.h"
#include "PickTag.h"
#include "Puzzle.h"
#include "TagFileReader.h"
#include "Text.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Require(bool holds, const char* invariant)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", invariant);
        std::abort();
    }
}

// A board that checks what it is asked to show and plays the window's part in focus moves.
struct CheckingBoard : Board {
    Puzzle* puzzle = nullptr;
    int focusedBox = 0;
    int winsThisGame = 0;
    bool inputEnabled = true;

    void ShowCells(const PuzzleState& state) override
    {
        Require(state.lastCell >= 0 && state.lastCell < kBoardCells, "cells fit the board");
        Require(inputEnabled, "input is back before the board shows a game");
        winsThisGame = 0;
    }
    void ShowSlot(const PuzzleState&, int k) override { Require(k >= 0 && k < kSlotCount, "slot"); }
    void HideSlot(int k) override
    {
        Require(k >= 1 && k < kSlotCount, "slot 0 is never hidden");
        if (focusedBox == k)
            MoveFocus(0);
    }
    void ShowGuess(const PuzzleState& state, int i) override
    {
        Require(i >= 0 && i <= state.lastCell, "a guess of a cell of the tag");
    }
    void ShowEntry(const PuzzleState&, int k) override
    {
        Require(k >= 0 && k < kSlotCount, "entry");
    }
    void EnableInput(bool enabled) override
    {
        Require(enabled != inputEnabled, "input is paused and resumed in pairs");
        inputEnabled = enabled;
    }
    bool KeepReading() override
    {
        Require(!inputEnabled, "the file is read with input paused");
        return true;
    }
    void ShowWinMessage() override { ++winsThisGame; }
    void MoveFocus(int m) override
    {
        Require(m >= 0 && m <= std::max<int>(puzzle->state().lastSlot, 0), "focus to a shown box");
        focusedBox = m;
        puzzle->FocusGained(m);
    }
};

void CheckKey(const PuzzleState& s)
{
    for (int p = 0; p < 26; ++p) {
        Require(s.encodeKey[p] >= 'A' && s.encodeKey[p] <= 'Z', "the key holds letters");
        Require(s.encodeKey[p] != 'A' + p, "no letter stands for itself");
        Require(s.decodeKey[s.encodeKey[p] - 'A'] == 'A' + p, "decodeKey inverts encodeKey");
    }
}

void CheckGame(const PuzzleState& s, const CheckingBoard& board)
{
    CheckKey(s);
    Require(s.lastCell >= 0 && s.lastCell < kBoardCells, "1 to 80 cells");
    Require(static_cast<int>(s.cells.size()) == s.lastCell + 1, "lastCell counts the cells");
    Require(s.lastSlot >= -1 && s.lastSlot < kSlotCount, "at most 26 slots");
    int slots = 0;
    static std::u32string decoded;
    for (const TagCell& cell : s.cells) {
        DecodeLine(cell.plain, decoded);
        Require(decoded.size() == 1, "a cell holds one character");
        Require(cell.isLetter ==
                    (cell.plain.size() == 1 && cell.plain[0] >= 'A' && cell.plain[0] <= 'Z'),
                "the letters of a cell are the capitals A to Z");
        if (!cell.isLetter) {
            Require(cell.cipher == cell.plain && cell.guess == cell.plain,
                    "a non-letter shows itself in both rows");
            continue;
        }
        Require(cell.cipher == std::string(1, s.encodeKey[cell.plain[0] - 'A']),
                "a letter shows its cipher letter");
        const auto* first = s.slotLetters.begin();
        const auto* slot = std::find(first, first + slots, cell.cipher);
        if (slot == first + slots) {
            Require(slots <= s.lastSlot && s.slotLetters[slots] == cell.cipher,
                    "slots in order of first appearance");
            ++slots;
            slot = first + slots - 1;
        }
        Require(cell.guess == s.entries[slot - first].text, "a guess is its slot's entry");
    }
    Require(slots == s.lastSlot + 1, "one slot for each distinct cipher letter");
    for (int k = 0; k <= s.lastSlot; ++k) {
        const std::string& text = s.entries[k].text;
        Require(text.empty() || (text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z'),
                "an entry is empty or one capital");
    }
    Require(board.winsThisGame <= 1, "the win message at most once a game");
    Require(s.hasWon == (board.winsThisGame == 1), "hasWon says whether it was shown");
}

std::uint64_t Hash(const std::uint8_t* data, std::size_t size)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 1099511628211ull;
    return hash;
}

// Plays the commands that the bytes spell, two bytes a command.
void Play(Puzzle& puzzle, CheckingBoard& board, const std::uint8_t* data, std::size_t size)
{
    const std::size_t steps = std::min<std::size_t>(size / 2, 100);
    for (std::size_t step = 0; step < steps; ++step) {
        const std::uint8_t command = data[2 * step];
        const std::uint8_t arg = data[2 * step + 1];
        const PuzzleState& s = puzzle.state();
        const int shown = std::max<int>(s.lastSlot, 0) + 1;
        switch (command % 9) {
        case 0:
            puzzle.ChangeEntry(arg % shown, arg & 1 ? "" : std::string(1, char('A' + arg % 26)));
            break;
        case 1:
            puzzle.CharacterTyped(board.focusedBox, arg);
            break;
        case 2:
            puzzle.KeyDown(board.focusedBox, static_cast<SlotKey>(arg % 3));
            break;
        case 3:
            board.focusedBox = arg % shown;
            puzzle.FocusGained(board.focusedBox);
            break;
        case 4:
            puzzle.CheckCurrentSlot();
            break;
        case 5:
            puzzle.SolveCurrentSlot();
            break;
        case 6: {
            puzzle.SolveAllSlots();
            for (const TagCell& cell : s.cells)
                Require(cell.guess == cell.plain, "Solve Puzzle completes the guess row");
            Require(board.winsThisGame == 1, "a solved game was won exactly once");
            break;
        }
        case 7:
            if (arg % 8 == 0)
                Require(puzzle.NewGame().done(), "a file that was read once is read again");
            break;
        default:
            puzzle.CharacterTyped(board.focusedBox, 'a' + arg % 26);
            break;
        }
        CheckGame(s, board);
    }
}

std::string Text(const TagLine& line)
{
    return line.tooLong ? "<long>" : std::string(line.bytes);
}

// The bytes of a UTF-16 file after its mark, as UTF-8, by the plain rule: a pair of surrogates
// is one character; a lone surrogate, or a last odd byte, is U+FFFD.
std::string FromUtf16(std::string_view bytes, bool bigEndian)
{
    std::vector<std::uint32_t> units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(bigEndian ? a << 8 | b : b << 8 | a);
    }
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        std::uint32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        out += EncodeUtf8(static_cast<char32_t>(c));
    }
    if (bytes.size() % 2 == 1)
        out += EncodeUtf8(0xFFFD);
    return out;
}

// The lines of the file by the plain rule: a UTF-8 byte-order mark at the start is skipped, and a
// UTF-16 one makes the rest UTF-16; LF, CR LF and a lone CR end a line; a line end at the very end
// starts no further line.
std::vector<std::string> LinesByTheRule(std::string_view file)
{
    std::string text(file);
    if (file.substr(0, 3) == "\xEF\xBB\xBF")
        text = file.substr(3);
    else if (file.substr(0, 2) == "\xFF\xFE" || file.substr(0, 2) == "\xFE\xFF")
        text = FromUtf16(file.substr(2), file[0] == '\xFE');
    std::string_view bytes = text;
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n' && bytes[i] != '\r') {
            line += bytes[i];
            continue;
        }
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        lines.push_back(line.size() > kMaxTagBytes ? "<long>" : line);
        line.clear();
    }
    if (!line.empty())
        lines.push_back(line.size() > kMaxTagBytes ? "<long>" : line);
    return lines;
}

// Both ways of reading the file see the lines that the rule gives.
void CheckReaders(std::string_view bytes)
{
    std::vector<std::string> read, visited;
    MemorySource source(bytes);
    const ReadLimits limits{.bufferBytes = 61, .longestLine = kMaxTagBytes};
    TagFileReader byLine(source, limits);
    Require(byLine.Start().done(), "bytes in memory open");
    TagLine line;
    while (byLine.ReadLine(line))
        read.push_back(Text(line));
    TagFileReader byVisit(source, limits);
    Require(byVisit.Start().done(), "bytes in memory open");
    byVisit.ForEachLine([&](const TagLine& each) {
        Require(each.tooLong ? each.bytes.empty() : each.bytes.size() <= kMaxTagBytes,
                "a line is held only when it is short enough");
        visited.push_back(Text(each));
        return true;
    });
    Require(read == LinesByTheRule(bytes), "ReadLine splits the lines by the rule");
    Require(visited == read, "ReadLine and ForEachLine see the same lines");
}

// Works in a folder of its own, made at the first input: the corpus paths on the command line
// are read before that, relative to where the fuzzer was started.
void EnterFolderOfOwn()
{
    static bool entered = false;
    if (entered)
        return;
    entered = true;
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("glorvane-fuzz-" +
         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    std::atexit([] {
        std::error_code ignored;
        const auto here = std::filesystem::current_path(ignored);
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
        std::filesystem::remove_all(here, ignored);
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EnterFolderOfOwn();
    std::ofstream("tags.txt", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    CheckReaders(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::uint64_t seed = Hash(data, size);
    for (int wrapIndex : {44, 2, 80}) {
        std::uint64_t tick = seed;
        ClockSeededRandom random([&tick] { return std::chrono::nanoseconds(tick++); });
        CheckingBoard board;
        FileSource tagFile(kTagFileName);
        Puzzle puzzle(board, random, tagFile, 61);
        board.puzzle = &puzzle;
        puzzle.SetWrapIndex(wrapIndex);
        const PuzzleState before = puzzle.state();
        if (const Outcome outcome = puzzle.NewGame(); !outcome.done()) {
            Require(outcome.failed() && !outcome.reason.empty(), "a failure says why");
            Require(puzzle.state() == before, "a failed new game leaves the state as it was");
            Require(board.inputEnabled, "input is back after a failure");
            continue;
        }
        Require(board.inputEnabled, "input is back after the file is read");
        CheckGame(puzzle.state(), board);
        Require(board.winsThisGame == (puzzle.state().lastSlot < 0 ? 1 : 0),
                "only a tag without letters is won at once");
        Play(puzzle, board, data, size);
    }
    return 0;
}

// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the game as its tag file, from memory. The first three bytes choose
// how the file is read (the reader's buffer size, how much the source gives per Read and whether
// it reports its size, the line break); the rest is the file. The fuzzer checks the reader's
// three ways of reading against a plain splitter, starts a game and checks that it took the line
// that the draw chose, then plays the commands that the same bytes encode: the cheap invariants
// after every step, and the whole game against a model of the rules at the end. A broken
// invariant aborts with a message.

#include "Letters.h"
#include "LineBreak.h"
#include "MemorySource.h"
#include "PickTag.h"
#include "Puzzle.h"
#include "RulesModel.h"
#include "SplitLines.h"
#include "TagFileReader.h"
#include "TextEncoding.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// How the file is read, and the file itself.
struct Input {
    std::size_t bufferBytes = kTagFileBufferBytes;
    std::size_t piece = static_cast<std::size_t>(-1); // the most bytes that one Read gives
    bool sizeKnown = true;
    int wrapIndex = 44;
    std::string_view file;
};

Input Parse(const std::uint8_t* data, std::size_t size)
{
    Input input;
    input.file = std::string_view(reinterpret_cast<const char*>(data), size);
    if (size < 3)
        return input;
    input.file.remove_prefix(3);
    // Mostly tiny buffers, so that lines, line ends and byte-order marks cross buffer boundaries;
    // now and then the game's own size.
    input.bufferBytes = data[0] < 240   ? 4 + data[0] % 70
                        : data[0] < 254 ? 64 * (data[0] - 236)
                                        : input.bufferBytes;
    if (data[1] % 4 != 0)
        input.piece = 1 + data[1] / 4;
    input.sizeKnown = !(data[2] & 1);
    const int wraps[] = {44, 2, 80, 1 + (data[2] >> 3) % 80};
    input.wrapIndex = wraps[(data[2] >> 1) & 3];
    return input;
}

// Returns the bytes of a UTF-16 file after its mark as UTF-8, by the plain rule: a surrogate pair
// is one character; a lone surrogate, or an odd last byte, is U+FFFD.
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

// Stands for a line longer than a tag can be: one byte longer than any line the reader holds.
const std::string kLong(kMaxTagBytes + 1, '\0');

// Returns the lines of the file by the plain rule: a UTF-8 byte-order mark at the start is
// skipped, and a UTF-16 one makes the rest UTF-16, as does one NUL in the first two bytes (the
// first a NUL: big-endian); LF, CR LF and a lone CR end a line; a line end at the end of the file
// starts no further line. A line longer than a tag can be is kLong.
std::vector<std::string> LinesByTheRule(std::string_view file)
{
    std::string text(file);
    if (file.substr(0, 3) == "\xEF\xBB\xBF")
        text = file.substr(3);
    else if (file.substr(0, 2) == "\xFF\xFE" || file.substr(0, 2) == "\xFE\xFF")
        text = FromUtf16(file.substr(2), file[0] == '\xFE');
    else if (file.size() >= 2 && (file[0] == '\0') != (file[1] == '\0'))
        text = FromUtf16(file, file[0] == '\0');
    std::vector<std::string> lines = SplitLines(text);
    for (std::string& line : lines) {
        if (line.size() > kMaxTagBytes)
            line = kLong;
    }
    return lines;
}

// True for a character that the board has nothing to show for: C0, DEL and C1.
bool IsControlCharacter(char32_t c)
{
    return c <= 0x1F || (c >= 0x7F && c <= 0x9F);
}

// Returns the tag of a line: its characters less the control characters.
std::u32string TagOf(std::string_view line)
{
    std::u32string decoded, tag;
    DecodeLine(line, decoded);
    for (char32_t c : decoded) {
        if (!IsControlCharacter(c))
            tag += c;
    }
    return tag;
}

// True when a line's tag takes 1 to 80 cells, after the line-break adjustment.
bool FitsTheBoard(std::string_view line, int wrapIndex)
{
    const std::u32string tag = TagOf(line);
    return !tag.empty() && LaidOutLength(tag, wrapIndex) <= static_cast<std::size_t>(kBoardCells);
}

// The rule for a tag: a line held whole whose tag fits the board.
bool Playable(const std::string& line, int wrapIndex)
{
    return !line.empty() && line != kLong && FitsTheBoard(line, wrapIndex);
}

std::string Text(const TagLine& line)
{
    return line.tooLong ? kLong : std::string(line.bytes);
}

MemorySource SourceOf(const Input& input)
{
    MemorySource source(input.file);
    source.piece = input.piece;
    source.sizeKnown = input.sizeKnown;
    return source;
}

// The reader's lines, its count of the playable ones and the lines it finds, against the rule.
// Returns the playable lines.
std::vector<std::string> CheckReader(const Input& input)
{
    const std::vector<std::string> byTheRule = LinesByTheRule(input.file);
    std::vector<std::string> playable;
    for (const std::string& line : byTheRule) {
        if (Playable(line, input.wrapIndex))
            playable.push_back(line);
    }
    MemorySource source = SourceOf(input);
    TagFileReader reader(source, {.bufferBytes = input.bufferBytes});

    Require(reader.Start().done(), "bytes in memory open");
    std::vector<std::string> read;
    reader.ForEachLine([&](const TagLine& line) {
        Require(line.tooLong ? line.bytes.empty() : line.bytes.size() <= kMaxTagBytes,
                "a line is held only when it is short enough");
        read.push_back(Text(line));
        return true;
    });
    Require(read == byTheRule, "ForEachLine splits the lines by the rule");

    const auto fits = [&](std::string_view line) { return FitsTheBoard(line, input.wrapIndex); };
    Require(reader.Start().done(), "bytes in memory open again");
    Require(reader.CountLines(fits) == playable.size(), "CountLines counts the playable lines");
    for (std::size_t n : {std::size_t{1}, playable.size() / 2 + 1, playable.size()}) {
        if (n == 0 || n > playable.size())
            continue;
        TagLine line;
        Require(reader.Start().done(), "bytes in memory open again");
        Require(reader.FindLine(n, fits, line) && Text(line) == playable[n - 1],
                "FindLine finds the n-th playable line");
    }
    return playable;
}

// A board that checks each call and, as the window does, reports each focus move back to the
// puzzle (FocusGained), and moves the focus to box 0 when its box is hidden.
struct CheckingBoard : Board {
    Puzzle* puzzle = nullptr;
    int focusedBox = 0;
    int wins = 0;

    void ShowCells(const std::vector<TagCell>& cells) override
    {
        Require(!cells.empty() && cells.size() <= kBoardCells, "cells fit the board");
        for (const TagCell& cell : cells) {
            std::u32string c;
            DecodeLine(cell.plain, c);
            Require(c.size() == 1 && !IsControlCharacter(c[0]), "a cell is a shown character");
        }
    }
    void ShowSlot(int k, const std::string&) override
    {
        Require(k >= 0 && k < kBoardSlots, "slot");
    }
    void HideSlot(int k) override
    {
        Require(k >= 1 && k < kBoardSlots, "slot 0 is never hidden");
        if (focusedBox == k)
            MoveFocus(0);
    }
    void ShowGuess(int i, const std::string&) override
    {
        Require(i >= 0 && i <= puzzle->state().lastCell, "a guess of a cell of the tag");
    }
    void ShowEntry(int k, const std::string&) override
    {
        Require(k >= 0 && k < kBoardSlots, "entry");
    }
    void ShowWinMessage() override { ++wins; }
    void MoveFocus(int m) override
    {
        Require(m >= 0 && m <= std::max<int>(puzzle->state().lastSlot, 0), "focus to a shown box");
        focusedBox = m;
        puzzle->FocusGained(m);
    }
};

// Returns numbers from a hash of the input, restarting at each Reseed, and keeps the first draw
// after the first Reseed, which chooses the line. It uses splitmix64, which is cheap; the real
// source, a Mersenne Twister, has tests of its own.
struct RecordingRandom : RandomSource {
    explicit RecordingRandom(std::uint64_t seed) : seed(seed) {}
    void Reseed() override
    {
        state = seed;
        ++reseeds;
        fresh = true;
    }
    double Next() override
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        const double value = static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
        if (fresh && reseeds == 1)
            pick = value;
        fresh = false;
        return value;
    }
    std::uint64_t seed;
    std::uint64_t state = 0;
    int reseeds = 0;
    bool fresh = false;
    double pick = -1; // the draw that chose the line
};

std::uint64_t Hash(const std::uint8_t* data, std::size_t size)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 1099511628211ull;
    return hash;
}

// Returns one row of the game's cells.
std::string Row(const PuzzleState& s, std::string TagCell::*field)
{
    std::string row;
    for (const TagCell& cell : s.cells)
        row += cell.*field;
    return row;
}

// Returns the tag that the game should have laid out from `line`.
std::string LaidOut(const std::string& line, int wrapIndex)
{
    std::u32string tag = TagOf(line);
    UpperCase(tag);
    AdjustLineBreak(tag, wrapIndex);
    return EncodeUtf8(tag);
}

// The whole game against the model.
void CheckAgainstModel(const PuzzleState& s, const RulesModel& model, const CheckingBoard& board)
{
    Require(s.lastSlot == model.lastSlot, "the slots are the model's");
    for (int k = 0; k <= s.lastSlot; ++k) {
        Require(s.slotLetters[k] == model.slotLetters[k], "slot letters as the model has them");
        Require(s.entries[k].text == model.entries[k], "entries as the model has them");
        Require(s.entries[k].current == model.current[k], "current marks as the model has them");
    }
    for (std::size_t i = 0; i < s.cells.size(); ++i)
        Require(s.cells[i].guess == model.Guess(i), "the guess row as the model has it");
    Require(s.hasWon == model.hasWon && board.wins == model.wins, "the wins as the model has them");
    Require(board.focusedBox == model.focus, "the focus as the model has it");
}

// Plays the commands that the bytes encode, two bytes a command and at most 40 of them, with at
// most one new game, on the game and on the model.
void Play(Puzzle& puzzle, CheckingBoard& board, RulesModel& model, std::string_view bytes)
{
    const std::size_t steps = std::min<std::size_t>(bytes.size() / 2, 40);
    const PuzzleState& s = puzzle.state();
    bool restarted = false; // a sequence starts one new game at most
    for (std::size_t step = 0; step < steps; ++step) {
        const auto command = static_cast<std::uint8_t>(bytes[2 * step]);
        const auto arg = static_cast<std::uint8_t>(bytes[2 * step + 1]);
        const int k = board.focusedBox;
        int changed = k; // the entry that the step may change
        switch (command % 9) {
        case 0: {
            changed = arg % model.Shown();
            const std::string text = arg & 1 ? "" : std::string(1, char('A' + arg % 26));
            puzzle.ChangeEntry(changed, text);
            model.Change(changed, text);
            break;
        }
        case 1: {
            const auto c = static_cast<char32_t>(arg);
            puzzle.CharacterTyped(k, c);
            if (IsLetter(c))
                model.Change(k, std::string(1, static_cast<char>(UpperCase(c))));
            if (c == 8)
                model.Change(k, "");
            if (c == 13)
                model.Gain(model.Next(k));
            break;
        }
        case 2: {
            const auto key = static_cast<SlotKey>(arg % 3);
            puzzle.KeyDown(k, key);
            if (key == SlotKey::Right)
                model.Gain(model.Next(k));
            else if (key == SlotKey::Left && model.Previous(k) >= 0)
                model.Gain(model.Previous(k));
            else if (key == SlotKey::Delete)
                model.Change(k, "");
            break;
        }
        case 3:
            board.focusedBox = arg % model.Shown();
            puzzle.FocusGained(board.focusedBox);
            model.Gain(board.focusedBox);
            break;
        case 4:
            puzzle.CheckCurrentSlot();
            model.CheckLetter();
            break;
        case 5:
            puzzle.SolveCurrentSlot();
            model.SolveLetter();
            break;
        case 6:
            puzzle.SolveAllSlots();
            model.SolvePuzzle();
            Require(Row(s, &TagCell::guess) == Row(s, &TagCell::plain),
                    "Solve Puzzle completes the guess row");
            break;
        case 7:
            if (arg % 8 == 0 && !restarted) {
                restarted = true;
                Require(puzzle.NewGame().done(), "a file that was read once is read again");
                model.NewGame(s);
                changed = 0;
            }
            break;
        default:
            puzzle.CharacterTyped(k, 'a' + arg % 26);
            model.Change(k, std::string(1, static_cast<char>('A' + arg % 26)));
            break;
        }
        // The cheap invariants: the one entry that may have changed, and the wins.
        const std::string& text = s.entries[changed].text;
        Require(text == model.entries[changed], "the entry is the model's");
        Require(text.empty() || (text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z'),
                "an entry is empty or one capital");
        Require(s.hasWon == model.hasWon && board.wins == model.wins, "won as the model says");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Input input = Parse(data, size);
    const std::vector<std::string> playable = CheckReader(input);

    MemorySource tagFile = SourceOf(input);
    RecordingRandom random(Hash(data, size));
    CheckingBoard board;
    Puzzle puzzle(board, random, tagFile, input.bufferBytes);
    board.puzzle = &puzzle;
    puzzle.SetWrapIndex(input.wrapIndex);
    const PuzzleState before = puzzle.state();
    const Outcome outcome = puzzle.NewGame();
    if (playable.empty()) {
        Require(outcome.failed() && outcome.refusal.kind == Refusal::Kind::NoLineToPlay,
                "a file without a playable line is refused, and says so");
        Require(puzzle.state() == before, "a failed new game leaves the state as it was");
        return 0;
    }
    Require(outcome.done(), "a file with a playable line starts a game");
    // The line that the draw names: r of count, where 0 stands for the last.
    const auto count = static_cast<double>(playable.size());
    const auto r = std::min(static_cast<std::size_t>(random.pick * count), playable.size() - 1);
    const std::string& chosen = r == 0 ? playable.back() : playable[r - 1];
    Require(Row(puzzle.state(), &TagCell::plain) == LaidOut(chosen, input.wrapIndex),
            "the game takes the line that the draw names");

    RulesModel model;
    model.NewGame(puzzle.state());
    Require(board.wins == model.wins, "only a tag without letters is won at once");
    Play(puzzle, board, model, input.file);
    CheckAgainstModel(puzzle.state(), model, board);
    return 0;
}

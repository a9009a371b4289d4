// Feeds arbitrary bytes to the game as its tag file, from memory. The first three bytes choose
// how the file is read (the reader's buffer size, how much the source gives at a time and
// whether it tells its size, the line break); the rest is the file. The fuzzer checks the
// reader's three ways of reading against a plain splitter, starts a game and checks that it took
// the line that the draw named, then plays the commands that the same bytes spell: the cheap
// invariants after every step, and the whole game against a model of the rules at the end. A
// broken invariant aborts with a message.

#include "Layout.h"
#include "MemorySource.h"
#include "PickTag.h"
#include "Puzzle.h"
#include "TagFileReader.h"
#include "Text.h"

#include <algorithm>
#include <array>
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

// How the bytes are read, and the file itself.
struct Input {
    std::size_t bufferBytes = kTagFileBufferBytes;
    std::size_t piece = static_cast<std::size_t>(-1); // the most that one read of the source gives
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
    // Mostly tiny buffers, so that lines, line ends and byte-order marks meet their edges; now
    // and then the game's own.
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

// A line longer than a tag can be, written as no held line can be: one byte longer.
const std::string kLong(kMaxTagBytes + 1, '\0');

// The lines of the file by the plain rule: a UTF-8 byte-order mark at the start is skipped, and a
// UTF-16 one makes the rest UTF-16; LF, CR LF and a lone CR end a line; a line end at the very end
// starts no further line. A line longer than a tag can be is written kLong.
std::vector<std::string> LinesByTheRule(std::string_view file)
{
    std::string text(file);
    if (file.substr(0, 3) == "\xEF\xBB\xBF")
        text = file.substr(3);
    else if (file.substr(0, 2) == "\xFF\xFE" || file.substr(0, 2) == "\xFE\xFF")
        text = FromUtf16(file.substr(2), file[0] == '\xFE');
    std::vector<std::string> lines;
    std::string line;
    const auto add = [&] {
        lines.push_back(line.size() > kMaxTagBytes ? kLong : line);
        line.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') {
            line += text[i];
            continue;
        }
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        add();
    }
    if (!line.empty())
        add();
    return lines;
}

// The rule for a tag: 1 to 80 cells once the line break is fitted.
bool Playable(const std::string& line, int wrapIndex)
{
    if (line.empty() || line == kLong)
        return false;
    std::u32string decoded;
    DecodeLine(line, decoded);
    return LaidOutLength(decoded, wrapIndex) <= static_cast<std::size_t>(kBoardCells);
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
    TagFileReader reader(source, {input.bufferBytes, kMaxTagBytes, kMaxTagFileBytes});

    Require(reader.Start().done(), "bytes in memory open");
    std::vector<std::string> read;
    reader.ForEachLine([&](const TagLine& line) {
        Require(line.tooLong ? line.bytes.empty() : line.bytes.size() <= kMaxTagBytes,
                "a line is held only when it is short enough");
        read.push_back(Text(line));
        return true;
    });
    Require(read == byTheRule, "ForEachLine splits the lines by the rule");

    std::u32string scratch;
    const auto fits = [&](std::string_view line) {
        DecodeLine(line, scratch);
        return LaidOutLength(scratch, input.wrapIndex) <= static_cast<std::size_t>(kBoardCells);
    };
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

// The rules, kept apart from the game's own state: the entries and marks, the focus, the wins.
struct Model {
    std::vector<std::string> plain, cipher; // the cells, as the game laid them out
    std::vector<int> slotOfCell;            // the slot of each cell's cipher letter, or -1
    std::array<char, 26> decodeKey{};
    std::array<std::string, kSlotCount> slotLetters;
    int lastSlot = -1;
    std::array<std::string, kSlotCount> entries{"T"};
    std::array<bool, kSlotCount> current{};
    bool hasWon = false;
    int wins = 0;
    int focus = 0;

    int Shown() const { return std::max(lastSlot, 0) + 1; }
    const std::string& Guess(std::size_t i) const
    {
        return slotOfCell[i] < 0 ? plain[i] : entries[slotOfCell[i]];
    }
    void Change(int k, std::string text)
    {
        entries[k] = std::move(text);
        for (std::size_t i = 0; i < plain.size(); ++i) {
            if (Guess(i) != plain[i])
                return;
        }
        if (!hasWon) {
            hasWon = true;
            ++wins;
        }
    }
    void Gain(int k)
    {
        focus = k;
        for (int i = 0; i <= lastSlot; ++i)
            current[i] = i == k;
    }
    std::string Right(int k) const { return std::string(1, decodeKey[slotLetters[k][0] - 'A']); }
    // A new game on the tag and key that the game chose; the rest follows from the rules.
    void NewGame(const PuzzleState& game)
    {
        plain.clear();
        cipher.clear();
        for (const TagCell& cell : game.cells) {
            plain.push_back(cell.plain);
            cipher.push_back(cell.cipher);
        }
        decodeKey = game.decodeKey;
        int n = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            const bool letter = plain[i].size() == 1 && plain[i][0] >= 'A' && plain[i][0] <= 'Z';
            if (letter && std::find(slotLetters.begin(), slotLetters.begin() + n, cipher[i]) ==
                              slotLetters.begin() + n)
                slotLetters[n++] = cipher[i];
        }
        lastSlot = n - 1;
        slotOfCell.assign(plain.size(), -1);
        for (std::size_t i = 0; i < plain.size(); ++i) {
            for (int k = 0; k <= lastSlot; ++k) {
                if (slotLetters[k] == cipher[i])
                    slotOfCell[i] = k;
            }
        }
        hasWon = false;
        Change(0, "");
        current[0] = true;
        for (int k = 1; k <= lastSlot; ++k)
            Change(k, "");
        if (focus > lastSlot && focus > 0)
            Gain(0);
    }
};

// A board that checks what it is asked to show and plays the window's part in focus moves.
struct CheckingBoard : Board {
    Puzzle* puzzle = nullptr;
    int focusedBox = 0;
    int wins = 0;
    bool inputEnabled = true;

    void ShowCells(const PuzzleState& state) override
    {
        Require(state.lastCell >= 0 && state.lastCell < kBoardCells, "cells fit the board");
        Require(inputEnabled, "input is back before the board shows a game");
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
    void ShowWinMessage() override { ++wins; }
    void MoveFocus(int m) override
    {
        Require(m >= 0 && m <= std::max<int>(puzzle->state().lastSlot, 0), "focus to a shown box");
        focusedBox = m;
        puzzle->FocusGained(m);
    }
};

// Hands out numbers from the input's hash, starting again at each reseeding, and keeps the
// first draw of the first reseeding, which picks the line. (splitmix64: cheap, as the real
// source, a Mersenne Twister with its tests of its own, is not.)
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

// The row of the game's cells.
std::string Row(const PuzzleState& s, std::string TagCell::*field)
{
    std::string row;
    for (const TagCell& cell : s.cells)
        row += cell.*field;
    return row;
}

// The tag that the game should have laid out from `line`.
std::string LaidOut(const std::string& line, int wrapIndex)
{
    std::u32string tag;
    DecodeLine(line, tag);
    UpperCase(tag);
    AdjustLineBreak(tag, wrapIndex);
    std::string row;
    for (char32_t c : tag)
        row += EncodeUtf8(c);
    return row;
}

// The whole game against the model.
void CheckAgainstModel(const PuzzleState& s, const Model& model, const CheckingBoard& board)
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

// Plays the commands that the bytes spell, two bytes a command and at most 40 of them, on the
// game and on the model.
void Play(Puzzle& puzzle, CheckingBoard& board, Model& model, std::string_view bytes)
{
    const std::size_t steps = std::min<std::size_t>(bytes.size() / 2, 40);
    const PuzzleState& s = puzzle.state();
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
                model.Gain(k + 1 > model.lastSlot ? 0 : k + 1);
            break;
        }
        case 2: {
            const auto key = static_cast<SlotKey>(arg % 3);
            puzzle.KeyDown(k, key);
            if (key == SlotKey::Right)
                model.Gain(k + 1 > model.lastSlot ? 0 : k + 1);
            else if (const int m = k - 1 < 0 ? model.lastSlot : k - 1;
                     key == SlotKey::Left && m >= 0)
                model.Gain(m);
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
        case 5:
            (command % 9 == 4 ? puzzle.CheckCurrentSlot() : puzzle.SolveCurrentSlot());
            for (int slot = 0; slot <= model.lastSlot; ++slot) {
                if (!model.current[slot])
                    continue;
                if (command % 9 == 5) {
                    model.Change(slot, model.Right(slot));
                    break;
                }
                if (model.entries[slot] != model.Right(slot)) {
                    model.Change(slot, "");
                    break;
                }
            }
            break;
        case 6:
            puzzle.SolveAllSlots();
            for (int slot = 0; slot <= model.lastSlot; ++slot)
                model.Change(slot, model.Right(slot));
            Require(Row(s, &TagCell::guess) == Row(s, &TagCell::plain),
                    "Solve Puzzle completes the guess row");
            break;
        case 7:
            if (arg % 32 == 0) {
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
    Require(board.inputEnabled, "input is back after the file is read");
    if (playable.empty()) {
        Require(outcome.failed() && outcome.reason.find("has no line to play") != std::string::npos,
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

    Model model;
    model.NewGame(puzzle.state());
    Require(board.wins == model.wins, "only a tag without letters is won at once");
    Play(puzzle, board, model, input.file);
    CheckAgainstModel(puzzle.state(), model, board);
    return 0;
}

// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TagFileReader.h"

#include "MemorySource.h"
#include "Refusals.h"
#include "SplitLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using namespace std::string_literals;

// A line over the limit becomes "<long>", so one expected list can mix whole lines and too long
// ones. No test file may hold a line that reads "<long>" itself, as the two could not be told
// apart.
std::string Text(const TagLine& line)
{
    return line.tooLong ? "<long>" : std::string(line.bytes);
}

// Returns the lines of `bytes`, with "<long>" for a line longer than `limits.longestLine`, and
// checks that every way of reading agrees: ForEachLine in one go and one line per call, and
// CountLines and FindLine for the lines that count.
Lines LinesOf(std::string_view bytes, const ReadLimits& limits = {})
{
    MemorySource source(bytes);
    TagFileReader reader(source, limits);
    EXPECT_TRUE(reader.Start().done());
    Lines lines;
    // Returning true asks for the next line, so one call visits the whole source. The other ways
    // of reading are checked against this list.
    reader.ForEachLine([&](const TagLine& line) {
        lines.push_back(Text(line));
        return true;
    });
    EXPECT_TRUE(reader.outcome().done()) << Described(reader.outcome().refusal);

    EXPECT_TRUE(reader.Start().done());
    Lines oneByOne;
    // `before` is the number of calls already made, and the loop ends after the first call that
    // adds no line. With two lines it makes three calls: the third adds nothing, and 3 == 2 then
    // fails. The bound by lines.size() makes a reader that never runs out of lines fail the
    // comparison below rather than loop for ever.
    for (std::size_t before = 0; before == oneByOne.size() && before <= lines.size(); ++before) {
        // Returning false stops the visit after one line, so each call must take up where the last
        // one stopped, even in the middle of a buffer.
        reader.ForEachLine([&](const TagLine& line) {
            oneByOne.push_back(Text(line));
            return false;
        });
    }
    EXPECT_EQ(oneByOne, lines) << "a line per call";

    // Every line counts except an empty or too long one.
    Lines counting;
    for (const std::string& line : lines) {
        if (!line.empty() && line != "<long>")
            counting.push_back(line);
    }
    const auto any = [](std::string_view) { return true; };
    EXPECT_TRUE(reader.Start().done());
    EXPECT_EQ(reader.CountLines(any), counting.size());
    // The last n is one past the lines that count, where FindLine must return false; for a file
    // with none, that is the only n tried.
    for (std::size_t n = 1; n <= counting.size() + 1; ++n) {
        // FindLine counts from where reading stands, not from the top of the file, so each n needs
        // a fresh Start.
        EXPECT_TRUE(reader.Start().done());
        TagLine line;
        const bool found = reader.FindLine(n, any, line);
        EXPECT_EQ(found, n <= counting.size()) << "line " << n;
        if (found) {
            EXPECT_EQ(Text(line), counting[n - 1]) << "line " << n;
        }
    }
    return lines;
}

// Small buffers split every line end and byte-order mark across a buffer boundary somewhere.
constexpr std::size_t kBufferSizes[] = {4, 5, 7, 16, 1 << 18};

TEST(TagFileReader, endsLinesAtLfCrLfAndLoneCrWhereverTheBufferEnds)
{
    const struct {
        const char* name;
        std::string content;
        Lines expected;
    } cases[] = {
        {"empty file", "", {}},
        {"no final line end", "one\ntwo", {"one", "two"}},
        {"final LF starts no line", "one\ntwo\n", {"one", "two"}},
        {"two final LFs leave an empty line", "one\n\n", {"one", ""}},
        {"only a line end", "\n", {""}},
        {"CR LF", "one\r\ntwo\r\n", {"one", "two"}},
        {"lone CR", "one\rtwo\r", {"one", "two"}},
        {"CR CR", "one\r\rtwo", {"one", "", "two"}},
        {"LF CR is two line ends", "one\n\rtwo", {"one", "", "two"}},
        {"mixed", "a\nb\r\nc\rd", {"a", "b", "c", "d"}},
        {"lone CR before an LF", "a\rb\nc\r\n", {"a", "b", "c"}},
        {"CR LF then lone CR", "a\r\nb\rc\n", {"a", "b", "c"}},
        {"empty lines by CR LF", "\r\n\r\ncd", {"", "", "cd"}},
        {"spaces kept", "  padded  \n", {"  padded  "}},
        {"byte-order mark skipped", "\xEF\xBB\xBFone\ntwo", {"one", "two"}},
        {"mark alone", "\xEF\xBB\xBF", {}},
        {"mark, then a line end", "\xEF\xBB\xBF\n", {""}},
        {"mark later kept", "one\n\xEF\xBB\xBFtwo", {"one", "\xEF\xBB\xBFtwo"}},
        {"half a mark is text", "\xEF\xBB", {"\xEF\xBB"}},
        {"NUL is a character", "ab\0c\n"s, {"ab\0c"s}},
    };
    // Where the buffer ends must not show in the lines. With 4 bytes, "one\r\ntwo" is cut between
    // CR and LF, and a reader that ended a line at each of them would give an empty line too many.
    for (std::size_t buffer : kBufferSizes) {
        for (const auto& c : cases)
            EXPECT_EQ(LinesOf(c.content, {.bufferBytes = buffer}), c.expected)
                << c.name << ", buffer " << buffer;
    }
}

// Lines of every length up to 150, with every kind of line end, across buffer boundaries.
TEST(TagFileReader, splitsALongFileOfEveryLineLengthAndLineEndByTheRule)
{
    // The length picks both the letter and the line end: length 3 adds "ddd" and two LFs, so an
    // empty line follows it, and length 4 adds "eeee" and CR CR LF, which is a lone CR and then a
    // CR LF.
    std::string file;
    const char* ends[] = {"\n", "\r\n", "\r", "\n\n", "\r\r\n"};
    for (int length = 0; length <= 150; ++length)
        file +=
            std::string(static_cast<std::size_t>(length), static_cast<char>('a' + length % 26)) +
            ends[length % 5];
    // The limit of 1000 is above the longest line, 150, so no line turns into "<long>".
    for (std::size_t buffer : {4, 63, 64, 65, 200, 1 << 18})
        EXPECT_EQ(LinesOf(file, {.bufferBytes = buffer, .longestLine = 1000}), SplitLines(file))
            << "buffer " << buffer;
}

TEST(TagFileReader, reportsLinesLongerThanItHoldsWithoutHoldingThem)
{
    // The limit is inclusive: 64 bytes fit and 65 do not. `huge` is a hundred times the 4-byte
    // buffer, so its excess has to be dropped over many reads while it still counts as one line.
    const std::string fits(64, 'a'), over(65, 'b'), huge(400, 'c');
    for (std::size_t buffer : kBufferSizes) {
        const ReadLimits limits{.bufferBytes = buffer, .longestLine = 64};
        EXPECT_EQ(LinesOf(fits + "\n" + over + "\nshort\n" + huge + "\r\nend", limits),
                  (Lines{fits, "<long>", "short", "<long>", "end"}))
            << "buffer " << buffer;
        EXPECT_EQ(LinesOf("first\n" + huge, limits), (Lines{"first", "<long>"}))
            << "a long last line without a line end, buffer " << buffer;
    }
}

// Returns ASCII `text` as UTF-16, little- or big-endian, with a byte-order mark unless told.
std::string Utf16(std::string_view text, bool bigEndian, bool marked = true)
{
    std::string out = !marked ? "" : bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // ASCII needs just one zero byte beside the character: 'A' becomes 41 00 little-endian and 00
    // 41 big-endian. The `s` suffix is needed, as a plain literal plus a char would be pointer
    // arithmetic.
    for (char c : text)
        out += bigEndian ? "\0"s + c : c + "\0"s;
    return out;
}

TEST(TagFileReader, readsAFileWithAUtf16MarkAsUtf16WithTheSameLineEnds)
{
    const struct {
        const char* name;
        std::string content;
        // The lines come back as UTF-8: the unit 20AC as E2 82 AC, and the pair D83D DE00 as the
        // four bytes of U+1F600. Half a pair, or a single byte left at the end, becomes U+FFFD,
        // which is EF BF BD, and the text around it is kept.
        Lines expected;
    } cases[] = {
        {"little-endian lines",
         Utf16("one\r\ntwo\nthree\rfour", false),
         {"one", "two", "three", "four"}},
        {"big-endian lines", Utf16("one\r\ntwo\n\n", true), {"one", "two", ""}},
        {"mark alone", "\xFF\xFE", {}},
        {"letters beyond ASCII", "\xFF\xFE\xE9\x00\xAC\x20\n\x00"s, {"\xC3\xA9\xE2\x82\xAC"}},
        {"a surrogate pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, {"\xF0\x9F\x98\x80"}},
        {"a lone high surrogate", "\xFF\xFE\x3D\xD8x\x00"s, {"\xEF\xBF\xBDx"}},
        {"a lone low surrogate", "\xFF\xFE\x00\xDEx\x00"s, {"\xEF\xBF\xBDx"}},
        {"a high surrogate last", "\xFF\xFEx\x00\x3D\xD8"s, {"x\xEF\xBF\xBD"}},
        {"an odd last byte", "\xFF\xFEx\x00y"s, {"x\xEF\xBF\xBD"}},
        {"NUL is a character", "\xFF\xFE\x00\x00"s, {"\0"s}},
        {"a mark later is text", "a\xFF\xFE"s, {"a\xFF\xFE"}},
    };
    for (std::size_t buffer : kBufferSizes) {
        for (const auto& c : cases)
            EXPECT_EQ(LinesOf(c.content, {.bufferBytes = buffer}), c.expected)
                << c.name << ", buffer " << buffer;
    }
}

// Without a mark, one NUL in the first two bytes makes the file UTF-16, as only UTF-16 text
// starts so; read as bytes, its NULs would be lines and characters of their own.
TEST(TagFileReader, readsAFileThatStartsWithOneNulAsUtf16WithoutAMark)
{
    const struct {
        const char* name;
        std::string content;
        // Just one of the first two bytes must be NUL, and which one gives the byte order: "a\0"
        // is little-endian, "\0a" big-endian. Two NULs, or a NUL that comes third, leave the file
        // as bytes, so "ab\0\n\0" is split at its LF into two lines that each keep a NUL.
        Lines expected;
    } cases[] = {
        {"little-endian lines", Utf16("one\r\ntwo\n", false, false), {"one", "two"}},
        {"big-endian lines", Utf16("one\rtwo", true, false), {"one", "two"}},
        {"one character", "a\0"s, {"a"}},
        {"a letter beyond ASCII first", "\xE9\0t\0\xE9\0\n\0"s, {"\xC3\xA9t\xC3\xA9"}},
        {"an odd last byte", "a\0b"s, {"a\xEF\xBF\xBD"}},
        {"two NULs first are no UTF-16", "\0\0ab\n"s, {"\0\0ab"s}},
        {"a NUL after the first two bytes is no UTF-16", "ab\0\n\0"s, {"ab\0"s, "\0"s}},
        {"a lone NUL", "\0"s, {"\0"s}},
    };
    for (std::size_t buffer : kBufferSizes) {
        for (const auto& c : cases)
            EXPECT_EQ(LinesOf(c.content, {.bufferBytes = buffer}), c.expected)
                << c.name << ", buffer " << buffer;
    }
}

TEST(TagFileReader, refusesASourceOfMoreThanTheMostBytes)
{
    const std::string bytes = "one\ntwo\nthree\n"; // 14 bytes
    const struct {
        const char* name;
        std::uint64_t mostBytes;
        bool sizeKnown;
        bool refused;
        std::string reason;
    } cases[] = {
        {"exactly the most", 14, true, false, ""},
        {"one byte over, size known", 13, true, true, "larger than 13 bytes"},
        {"one byte over, size unknown", 13, false, true, "larger than 13 bytes"},
    };
    for (const auto& c : cases) {
        MemorySource source(bytes);
        source.sizeKnown = c.sizeKnown;
        TagFileReader reader(source, {.bufferBytes = 4, .mostBytes = c.mostBytes});
        const Outcome started = reader.Start();
        // A known size lets Start refuse at once. An unknown one is found too large only as the
        // bytes are read, so Start succeeds and the refusal shows in outcome() after the visit.
        EXPECT_EQ(started.failed(), c.refused && c.sizeKnown) << c.name;
        Lines lines;
        reader.ForEachLine([&](const TagLine& line) {
            lines.push_back(Text(line));
            return true;
        });
        EXPECT_EQ(reader.outcome().failed(), c.refused) << c.name;
        EXPECT_EQ(Described(reader.outcome().refusal), c.reason) << c.name;
        if (c.refused) {
            // The 13 bytes allowed end just before the last LF, so "three" would look like a whole
            // last line. It must not be given as one, since the source goes on.
            EXPECT_LT(lines.size(), 3u) << c.name << ": the last line is not given";
        }
    }
    MemorySource big(std::string(3 << 10, 'x'));
    TagFileReader reader(big, {.mostBytes = 2 << 10});
    EXPECT_EQ(Described(reader.Start().refusal), "larger than 2048 bytes");
}

// `fits` is called for every line except an empty or too long one, and decides whether it counts.
TEST(TagFileReader, countsTheLinesThatFitsAccepts)
{
    // The limit is 80, so the line of 81 is too long and is never shown to `fits`, while the line
    // of 70 is shown and turned down. That leaves "x", the 63 d's and "last": three that count,
    // out of four shown.
    const std::string long70(70, 'b'), over(81, 'c');
    const std::string file =
        "x\n\n" + long70 + "\r\n" + std::string(63, 'd') + "\n" + over + "\nlast";
    for (std::size_t buffer : {4, 7, 64, 100, 1 << 18}) {
        MemorySource source(file);
        TagFileReader reader(source, {.bufferBytes = buffer, .longestLine = 80});
        std::vector<std::string> shown;
        const auto fits = [&](std::string_view line) {
            shown.emplace_back(line);
            return line.size() != 70;
        };
        ASSERT_TRUE(reader.Start().done());
        EXPECT_EQ(reader.CountLines(fits), 3u) << "buffer " << buffer;
        EXPECT_EQ(shown, (std::vector<std::string>{"x", long70, std::string(63, 'd'), "last"}))
            << "buffer " << buffer;
        ASSERT_TRUE(reader.Start().done());
        TagLine line;
        // Only accepted lines are numbered: "x" is 1, the line of 70 gets no number, and the 63
        // d's are 2. The next search counts from 1 again, starting after that line.
        ASSERT_TRUE(reader.FindLine(2, fits, line));
        EXPECT_EQ(Text(line), std::string(63, 'd')) << "buffer " << buffer;
        EXPECT_TRUE(reader.FindLine(1, fits, line)) << "goes on after it";
        EXPECT_EQ(Text(line), "last");
    }
}

TEST(TagFileReader, asksBeforeEachPieceWhetherToKeepReading)
{
    MemorySource source("one\ntwo\nthree\n");
    int asked = 0;
    // Says yes twice and no the third time. The two pieces of 4 bytes are "one\n" and "two\n", so
    // "three" is never fetched.
    TagFileReader reader(source, {.bufferBytes = 4}, [&asked] { return ++asked < 3; });
    ASSERT_TRUE(reader.Start().done());
    EXPECT_EQ(asked, 0) << "Start reads nothing";
    Lines lines;
    reader.ForEachLine([&](const TagLine& line) {
        lines.push_back(Text(line));
        return true;
    });
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(reader.outcome().abandoned());
    EXPECT_EQ(lines, (Lines{"one", "two"})) << "two pieces read, eight bytes";
}

TEST(TagFileReader, stopsVisitingWhenAskedToAndReadsAgainFromTheStart)
{
    MemorySource source("\xEF\xBB\xBFone\ntwo\r\nthree\rfour\n");
    TagFileReader reader(source, {.bufferBytes = 5});
    ASSERT_TRUE(reader.Start().done());
    Lines seen;
    // The count runs over all calls until `seen` is cleared: the first visit stops at the third
    // line, and the second stops after one more, as the size is 4 by then.
    const auto upToThree = [&](const TagLine& line) {
        seen.push_back(Text(line));
        return seen.size() < 3;
    };
    reader.ForEachLine(upToThree);
    EXPECT_EQ(seen, (Lines{"one", "two", "three"}));
    reader.ForEachLine(upToThree);
    EXPECT_EQ(seen.back(), "four") << "reading goes on after the last line visited";

    ASSERT_TRUE(reader.Start().done());
    seen.clear();
    reader.ForEachLine(upToThree);
    EXPECT_EQ(seen.front(), "one") << "from the start again, past the mark";
    // One open for each Start: the second visit went on with the source already open.
    EXPECT_EQ(source.opens, 2);
}

} // namespace

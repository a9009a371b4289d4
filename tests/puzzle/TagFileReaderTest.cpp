#include "TagFileReader.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

constexpr std::size_t kBuffer = TagFileReader::kBufferBytes;

std::string Text(const TagLine& line)
{
    return line.tooLong ? "<long>" : std::string(line.bytes);
}

// The lines of a file as text, a too-long line written as "<long>". Both ways of reading must
// agree; the lines come from ReadLine.
std::vector<std::string> LinesOf(const std::filesystem::path& path)
{
    TagFileReader reader(path);
    std::vector<std::string> lines;
    TagLine line;
    while (reader.ReadLine(line))
        lines.push_back(Text(line));
    EXPECT_EQ(reader.error(), "");

    TagFileReader visiting(path);
    std::vector<std::string> visited;
    visiting.ForEachLine([&](const TagLine& each) {
        visited.push_back(Text(each));
        return true;
    });
    EXPECT_EQ(visited, lines) << "ForEachLine and ReadLine disagree";
    return lines;
}

using Lines = std::vector<std::string>;

TEST(TagFileReader, endsLinesAtLfCrLfAndLoneCr)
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
        {"spaces kept", "  padded  \n", {"  padded  "}},
        {"byte-order mark skipped", "\xEF\xBB\xBFone\ntwo", {"one", "two"}},
        {"mark alone", "\xEF\xBB\xBF", {}},
        {"mark later kept", "one\n\xEF\xBB\xBFtwo", {"one", "\xEF\xBB\xBFtwo"}},
        {"NUL is a character", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    TempFolder folder;
    for (const auto& c : cases)
        EXPECT_EQ(LinesOf(folder.Write(c.content)), c.expected) << c.name;
}

TEST(TagFileReader, reportsLinesLongerThanATagCanBeWithoutHoldingThem)
{
    const std::string fits(kMaxTagBytes, 'a');
    const std::string over(kMaxTagBytes + 1, 'b');
    const std::string huge(3 * kBuffer + 17, 'c'); // spans four buffers
    TempFolder folder;
    EXPECT_EQ(LinesOf(folder.Write(fits + "\n" + over + "\nshort\n" + huge + "\r\nend")),
              (Lines{fits, "<long>", "short", "<long>", "end"}));
    EXPECT_EQ(LinesOf(folder.Write("first\n" + huge)), (Lines{"first", "<long>"}))
        << "a long last line without a line end";
}

TEST(TagFileReader, joinsLinesAndLineEndsAcrossItsBuffer)
{
    // `filler` empty lines put the start of `rest` just before the end of the first buffer.
    const struct {
        const char* name;
        std::size_t filler;
        std::string rest;
        Lines linesOfRest;
    } cases[] = {
        {"line split by the buffer", kBuffer - 2, "ab\ncd", {"ab", "cd"}},
        {"CR LF split by the buffer", kBuffer - 3, "ab\r\ncd", {"ab", "cd"}},
        {"lone CR last in the buffer", kBuffer - 3, "ab\rcd", {"ab", "cd"}},
        {"empty line, CR LF split", kBuffer - 1, "\r\ncd", {"", "cd"}},
        {"line end last in the file", kBuffer - 3, "ab\r\n", {"ab"}},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        const Lines lines = LinesOf(folder.Write(std::string(c.filler, '\n') + c.rest));
        ASSERT_EQ(lines.size(), c.filler + c.linesOfRest.size()) << c.name;
        EXPECT_EQ(Lines(lines.begin() + static_cast<long>(c.filler), lines.end()), c.linesOfRest)
            << c.name;
    }
}

TEST(TagFileReader, stopsVisitingWhenAskedTo)
{
    TempFolder folder;
    TagFileReader reader(folder.Write("one\ntwo\r\nthree\rfour\n"));
    std::vector<std::string> seen;
    reader.ForEachLine([&](const TagLine& line) {
        seen.push_back(Text(line));
        return seen.size() < 3;
    });
    EXPECT_EQ(seen, (Lines{"one", "two", "three"}));
    TagLine next;
    ASSERT_TRUE(reader.ReadLine(next));
    EXPECT_EQ(Text(next), "four") << "reading goes on after the last line visited";
}

TEST(TagFileReader, readsTheFileAgainFromTheStartAfterReopen)
{
    TempFolder folder;
    TagFileReader reader(folder.Write("\xEF\xBB\xBFone\ntwo"));
    TagLine line;
    while (reader.ReadLine(line)) {
    }
    reader.Reopen();
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line.bytes, "one");
}

TEST(TagFileReader, givesTheSystemsReasonWhenTheFileCannotBeRead)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.path / "folder");
    ASSERT_EQ(mkfifo((folder.path / "pipe").c_str(), 0600), 0);
    const struct {
        const char* name;
        std::filesystem::path path;
        std::string error;
    } cases[] = {
        {"missing", folder.path / "none.txt", "No such file or directory"},
        {"a folder", folder.path / "folder", "Is a directory"},
        {"a pipe", folder.path / "pipe", "not a regular file"},
        {"a device", "/dev/zero", "not a regular file"},
    };
    for (const auto& c : cases) {
        TagFileReader reader(c.path);
        TagLine line;
        EXPECT_FALSE(reader.ReadLine(line)) << c.name;
        EXPECT_EQ(reader.error(), c.error) << c.name;
    }
}

} // namespace

#include "PickTag.h"

#include "Fakes.h"
#include "Layout.h"
#include "TempFolder.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

constexpr int kWrap = 44;

std::string Utf8(const std::u32string& text)
{
    std::string out;
    for (char32_t c : text)
        out += EncodeUtf8(c);
    return out;
}

// The tag that PickTag chooses when the draw after its reseed picks r of `count` lines.
std::string Pick(int r, int count)
{
    ScriptedRandom random({ScriptedRandom::Picking(r, count)});
    RecordingBoard board;
    const TagPick pick = PickTag(kWrap, random, board);
    EXPECT_TRUE(pick.ok()) << pick.failure;
    return Utf8(pick.tag);
}

TEST(PickTag, mapsTheDrawToALineWithZeroForTheLastOne)
{
    TempFolder folder;
    folder.Write("one\ntwo\nthree\n");
    EXPECT_EQ(Pick(0, 3), "three");
    EXPECT_EQ(Pick(1, 3), "one");
    EXPECT_EQ(Pick(2, 3), "two");

    folder.Write("only");
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(Pick(r, 1), "only") << "a file of one line always yields it";
}

TEST(PickTag, passesOverLinesThatCannotBeShownAsATag)
{
    const std::string letters80(80, 'x'); // a hyphen at the break makes it 81
    const std::string spaced80 = std::string(43, 'x') + " " + std::string(36, 'x');
    const std::string emoji80 = [] { // 80 characters in 320 bytes
        std::string s;
        for (int i = 0; i < 80; ++i)
            s += "\xF0\x9F\x98\x80";
        return s;
    }();
    const std::string emoji81 = emoji80 + "\xF0\x9F\x98\x80";
    const struct {
        const char* name;
        std::string content;
        std::vector<std::string> playable;
    } cases[] = {
        {"empty lines", "\nfirst\n\n\nsecond\n\n", {"first", "second"}},
        {"too long after the hyphen", "first\n" + letters80 + "\nsecond", {"first", "second"}},
        {"80 cells fit",
         letters80.substr(0, 79) + "\n" + spaced80,
         {letters80.substr(0, 79), spaced80}},
        {"80 wide characters fit", emoji81 + "\n" + emoji80 + "\nlast", {emoji80, "last"}},
        {"spaces are a tag", " \n  a  ", {" ", "  a  "}},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        folder.Write(c.content);
        const int count = static_cast<int>(c.playable.size());
        EXPECT_EQ(Pick(0, count), c.playable.back()) << c.name;
        for (int r = 1; r < count; ++r)
            EXPECT_EQ(Pick(r, count), c.playable[r - 1]) << c.name << ", r = " << r;
    }
}

TEST(PickTag, decodesEachLineAsUtf8OrElseLatin1)
{
    TempFolder folder;
    folder.Write("caf\xC3\xA9\ncaf\xE9\n");
    EXPECT_EQ(Pick(1, 2), "caf\xC3\xA9");
    EXPECT_EQ(Pick(0, 2), "caf\xC3\xA9") << "the Latin-1 line reads the same";
}

TEST(PickTag, readsTheCurrentDirectoryAtTheTimeOfTheCall)
{
    TempFolder first;
    first.Write("from the first folder");
    EXPECT_EQ(Pick(0, 1), "from the first folder");
    {
        TempFolder second;
        second.Write("from the second folder");
        EXPECT_EQ(Pick(0, 1), "from the second folder");
    }
    EXPECT_EQ(Pick(0, 1), "from the first folder");
}

TEST(PickTag, reseedsOnceAndPausesInputWhileItReads)
{
    TempFolder folder;
    folder.Write("a\nb\n");
    ScriptedRandom random;
    RecordingBoard board;
    ASSERT_TRUE(PickTag(kWrap, random, board).ok());
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(random.draws, 1u);
    EXPECT_EQ(board.calls, (std::vector<std::string>{"EnableInput off", "EnableInput on"}));
}

TEST(PickTag, namesThePathAndTheReasonWhenThereIsNoTag)
{
    const struct {
        const char* name;
        const char* content; // nullptr: no file
        std::string reason;
        bool inputPaused;
    } cases[] = {
        {"missing", nullptr, ": No such file or directory.", false},
        {"empty", "", " has no line that holds a tag of 1 to 80 characters.", true},
        {"blank lines", "\n\r\n\r", " has no line that holds a tag of 1 to 80 characters.", true},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        if (c.content)
            folder.Write(c.content);
        ScriptedRandom random;
        RecordingBoard board;
        const TagPick pick = PickTag(kWrap, random, board);
        const std::string path = (folder.path / "tags.txt").string();
        EXPECT_FALSE(pick.ok()) << c.name;
        EXPECT_NE(pick.failure.find(path + c.reason), std::string::npos)
            << c.name << ": " << pick.failure;
        EXPECT_EQ(board.calls.size(), c.inputPaused ? 2u : 0u) << c.name;
        EXPECT_EQ(random.draws, 0u) << c.name;
    }
}

// A source whose reseed, between the two readings, cuts the file down to its first line.
struct ShrinkingFile : ScriptedRandom {
    using ScriptedRandom::ScriptedRandom;
    void Reseed() override
    {
        ScriptedRandom::Reseed();
        std::ofstream("tags.txt", std::ios::trunc) << "first\n";
    }
};

TEST(PickTag, reportsAFileThatShrinksBetweenItsTwoReadings)
{
    TempFolder folder;
    folder.Write("first\nsecond\nthird\n");
    ShrinkingFile random({ScriptedRandom::Picking(2, 3)});
    RecordingBoard board;
    const TagPick pick = PickTag(kWrap, random, board);
    EXPECT_FALSE(pick.ok());
    EXPECT_NE(pick.failure.find("tags.txt: it changed while it was read."), std::string::npos)
        << pick.failure;
    EXPECT_EQ(board.calls.back(), "EnableInput on");
}

} // namespace

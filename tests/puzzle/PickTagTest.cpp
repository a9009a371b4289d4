// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PickTag.h"

#include "Fakes.h"
#include "FileSource.h"
#include "MemorySource.h"
#include "Refusals.h"
#include "TempFolder.h"
#include "TextEncoding.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>

namespace {

constexpr int kWrap = 44;

// The tag that PickTag chooses from `file` when the draw after its reseed picks r of `count`
// lines.
std::string Pick(ByteSource& file, int r, int count)
{
    ScriptedRandom random({ScriptedRandom::Picking(r, count)});
    const TagPick pick = PickTag(file, kWrap, random);
    EXPECT_TRUE(pick.outcome.done()) << Described(pick.outcome.refusal);
    return EncodeUtf8(pick.tag);
}

std::string Pick(std::string_view bytes, int r, int count)
{
    MemorySource file(bytes);
    return Pick(file, r, count);
}

TEST(PickTag, mapsTheDrawToALineWithZeroForTheLastOne)
{
    EXPECT_EQ(Pick("one\ntwo\nthree\n", 0, 3), "three");
    EXPECT_EQ(Pick("one\ntwo\nthree\n", 1, 3), "one");
    EXPECT_EQ(Pick("one\ntwo\nthree\n", 2, 3), "two");
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(Pick("only", r, 1), "only") << "a file of one line always yields it";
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
        // Stray bytes: none is a cell, and a line of nothing else is no line.
        {"a DOS end of file", "first\r\nsecond\r\n\x1A", {"first", "second"}},
        {"lines of control characters",
         std::string("\x01\x02\n\t\0\x1B\x7F\nlast\n\0", 13),
         {"last"}},
        {"control characters take no cell",
         std::string("a\tb\0c\n", 6) + letters80.substr(0, 79) + std::string(40, '\x1B'),
         {"abc", letters80.substr(0, 79)}},
    };
    for (const auto& c : cases) {
        const int count = static_cast<int>(c.playable.size());
        EXPECT_EQ(Pick(c.content, 0, count), c.playable.back()) << c.name;
        for (int r = 1; r < count; ++r)
            EXPECT_EQ(Pick(c.content, r, count), c.playable[r - 1]) << c.name << ", r = " << r;
    }
}

TEST(PickTag, decodesUtf8Windows1252AndUtf16Alike)
{
    EXPECT_EQ(Pick("caf\xC3\xA9\ncaf\xE9\n", 1, 2), "caf\xC3\xA9");
    EXPECT_EQ(Pick("caf\xC3\xA9\ncaf\xE9\n", 0, 2), "caf\xC3\xA9") << "the Windows-1252 line";
    EXPECT_EQ(Pick(std::string("\xFF\xFE"
                               "c\0a\0f\0\xE9\0\r\0\n\0",
                               14),
                   0, 1),
              "caf\xC3\xA9")
        << "a UTF-16 file from Notepad";
    // Without a mark, as some programs write it: read byte by byte, two of its three lines were
    // NULs, and the first a tag of NULs between its letters.
    const std::string unmarked("c\0a\0f\0\xE9\0\r\0\n\0", 12);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(Pick(unmarked, r, 1), "caf\xC3\xA9") << "UTF-16 without a mark, r = " << r;
}

TEST(PickTag, readsTheCurrentDirectoryAtTheTimeOfTheCall)
{
    FileSource file(kTagFileName);
    TempFolder first;
    first.Write("from the first folder");
    EXPECT_EQ(Pick(file, 0, 1), "from the first folder");
    {
        TempFolder second;
        second.Write("from the second folder");
        EXPECT_EQ(Pick(file, 0, 1), "from the second folder");
    }
    EXPECT_EQ(Pick(file, 0, 1), "from the first folder");
}

// Counts the calls of keepReading, and returns false at the `stopAt`-th.
struct Asked {
    int count = 0;
    int stopAt = -1; // never
    std::function<bool()> keepReading()
    {
        return [this] { return ++count != stopAt; };
    }
};

TEST(PickTag, reseedsOnceAndAsksBeforeEachPiece)
{
    MemorySource file("a\nb\n");
    ScriptedRandom random;
    Asked asked;
    ASSERT_TRUE(PickTag(file, kWrap, random, asked.keepReading()).outcome.done());
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(random.draws, 1u);
    EXPECT_GE(asked.count, 2) << "asked at least once a reading";
}

// Every way that a file on disk can give no tag: the reason, that the refusal names the file by
// its absolute path, whether the file was read at all, and that nothing was drawn.
TEST(PickTag, namesTheFileAndTheReasonWhenThereIsNoTag)
{
    using Make = void (*)(const std::filesystem::path&);
    const struct {
        const char* name;
        Make make;
        std::string reason;
        bool read;
    } cases[] = {
        {"missing", [](const std::filesystem::path&) {}, "ENOENT", false},
        {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
         "EISDIR", false},
        {"a pipe", [](const std::filesystem::path& f) { mkfifo(f.c_str(), 0600); },
         "not a regular file", false},
        {"empty", [](const std::filesystem::path& f) { std::ofstream{f}; },
         "no line of 1 to 80 cells", true},
        {"blank lines", [](const std::filesystem::path& f) { std::ofstream(f) << "\n\r\n\r"; },
         "no line of 1 to 80 cells", true},
        {"only lines too long",
         [](const std::filesystem::path& f) { std::ofstream(f) << std::string(321, 'a') << "\n"; },
         "no line of 1 to 80 cells", true},
        {"80 letters, which the hyphen at the break makes 81",
         [](const std::filesystem::path& f) { std::ofstream(f) << std::string(80, 'a') << "\n"; },
         "no line of 1 to 80 cells", true},
        // A sparse file takes no disk space, whatever its size.
        {"larger than a tag file may be",
         [](const std::filesystem::path& f) {
             std::ofstream(f) << "a\n";
             std::filesystem::resize_file(f, kMaxTagFileBytes + 1);
         },
         "larger than 67108864 bytes", false},
        // A "regular file" of unknown size that never ends.
        {"endless",
         [](const std::filesystem::path& f) {
             std::filesystem::create_symlink("/proc/self/pagemap", f);
         },
         "larger than 67108864 bytes", true},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const std::filesystem::path path = folder.path / "tags.txt";
        c.make(path);
        FileSource file(kTagFileName);
        ScriptedRandom random;
        Asked asked;
        const TagPick pick = PickTag(file, kWrap, random, asked.keepReading());
        EXPECT_TRUE(pick.outcome.failed()) << c.name;
        EXPECT_EQ(Described(pick.outcome.refusal), c.reason) << c.name;
        EXPECT_EQ(pick.outcome.refusal.file, path.string()) << c.name;
        EXPECT_EQ(asked.count > 0, c.read) << c.name;
        EXPECT_EQ(random.draws, 0u) << c.name;
    }
}

// The player quits during either reading: nothing more is read, and there is no refusal.
TEST(PickTag, givesTheReadingUpWhenAskedToStop)
{
    // Reading four bytes at a time, the first reading calls keepReading six times, so 8 stops
    // the second one.
    for (int stopAt : {1, 3, 8}) {
        MemorySource file("one\ntwo\nthree\nfour\n");
        ScriptedRandom random({ScriptedRandom::Picking(3, 4)});
        Asked asked{.stopAt = stopAt};
        const TagPick pick = PickTag(file, kWrap, random, asked.keepReading(), 4);
        EXPECT_TRUE(pick.outcome.abandoned()) << "stop at " << stopAt;
        EXPECT_EQ(pick.outcome.refusal, Refusal{});
        EXPECT_EQ(asked.count, stopAt) << "nothing read after the stop";
    }
}

// A random source whose Reseed, between the two readings, cuts tags.txt to its first line.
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
    FileSource file(kTagFileName);
    ShrinkingFile random({ScriptedRandom::Picking(2, 3)});
    const TagPick pick = PickTag(file, kWrap, random);
    EXPECT_TRUE(pick.outcome.failed());
    EXPECT_EQ(Described(pick.outcome.refusal), "changed");
    EXPECT_TRUE(pick.outcome.refusal.file.ends_with("/tags.txt")) << pick.outcome.refusal.file;
}

} // namespace

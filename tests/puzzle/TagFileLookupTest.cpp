// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Refusals.h"
#include "TagFileSource.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Places = std::vector<std::string>;

// The current folder, a user data folder and two system folders, each of which may hold a
// tags.txt whose one line is the place's index.
struct TagFileLookup : ::testing::Test {
    TempFolder current;
    TempFolder data{TempFolder::Enter::No};
    // Members are initialised in the order they are declared, so `data` has to stand above this
    // list, which is built from its path. Place 0 is relative and therefore depends on the current
    // folder of the process.
    Places places{"tags.txt", (data.path / "user/glorvane/tags.txt").string(),
                  (data.path / "local/glorvane/tags.txt").string(),
                  (data.path / "system/glorvane/tags.txt").string()};

    // The absolute path of the tags.txt of `place`.
    std::filesystem::path PathOf(int place) const
    {
        // The source names the file in the current folder by its full path, so place 0 needs
        // translating before names are compared.
        return place == 0 ? current.path / "tags.txt" : std::filesystem::path(places[place]);
    }

    void Put(int place, const std::string& line) const
    {
        const std::filesystem::path file = PathOf(place);
        // The folders below `data` do not exist until a file is put there; creating one that
        // exists already is no error.
        std::filesystem::create_directories(file.parent_path());
        current.Write(line + "\n", file.string());
    }

    // Returns the first line of the file found, or why it was refused.
    static std::string Read(TagFileSource& source)
    {
        // A refusal returns before anything is read or closed, and its prefix keeps it apart from
        // the content of a file.
        const Outcome opened = source.Open();
        if (!opened.done())
            return "refused: " + Described(opened.refusal);
        char bytes[64];
        std::size_t count = 0;
        EXPECT_TRUE(source.Read(bytes, sizeof bytes, count).done());
        source.Close();
        const std::string read(bytes, count);
        // Without a line end, find gives npos and substr takes all that was read.
        return read.substr(0, read.find('\n'));
    }
};

TEST_F(TagFileLookup, readsTheFirstFileThatIsThere)
{
    const struct {
        const char* name;
        std::vector<int> there; // the places that hold a tags.txt
        std::string read;
        int named; // the place whose path the source gives
    } cases[] = {
        {"the current folder before all", {0, 1, 2, 3}, "0", 0},
        {"the user's data folder", {1, 2, 3}, "1", 1},
        {"the first system folder", {2, 3}, "2", 2},
        {"the last system folder", {3}, "3", 3},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(data.path / "user");
        std::filesystem::remove_all(data.path / "local");
        std::filesystem::remove_all(data.path / "system");
        std::filesystem::remove(current.path / "tags.txt");
        for (int place : c.there)
            Put(place, std::to_string(place));
        TagFileSource source(places);
        source.Find();
        source.Find();
        EXPECT_EQ(Read(source), c.read) << c.name;
        EXPECT_EQ(source.Name(), PathOf(c.named).string()) << c.name;
    }
}

// A tags.txt in the current folder that cannot be read is refused, never passed over.
TEST_F(TagFileLookup, refusesAFileThatIsThereButCannotBeRead)
{
    Put(1, "1");
    const struct {
        const char* name;
        void (*make)();
        std::string reason;
    } cases[] = {
        {"a folder", [] { std::filesystem::create_directory("tags.txt"); }, "EISDIR"},
        {"a link to nothing", [] { std::filesystem::create_symlink("gone.txt", "tags.txt"); },
         "ENOENT"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all("tags.txt");
        c.make();
        TagFileSource source(places);
        source.Find();
        source.Find();
        EXPECT_EQ(Read(source), "refused: " + c.reason) << c.name;
        EXPECT_EQ(source.Name(), (current.path / "tags.txt").string()) << c.name;
    }
}

// A place where no file can be reached (a path component that is not a folder, a symlink loop,
// a name too long) is skipped like a missing file, and the next place is read.
TEST_F(TagFileLookup, passesOverAPlaceWhereNoFileCanBeReached)
{
    Put(2, "2");
    const std::filesystem::path user = data.path / "user";
    const struct {
        const char* name;
        void (*make)(const std::filesystem::path& user);
    } cases[] = {
        {"a file where a folder should be (ENOTDIR)",
         [](const std::filesystem::path& user) {
             std::filesystem::create_directories(user);
             std::ofstream(user / "glorvane") << "not a folder";
         }},
        {"a link that loops (ELOOP)",
         [](const std::filesystem::path& user) {
             std::filesystem::create_directories(user);
             std::filesystem::create_symlink(user / "glorvane", user / "glorvane");
         }},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(user);
        c.make(user);
        TagFileSource source(places);
        source.Find();
        source.Find();
        EXPECT_EQ(Read(source), "2") << c.name;
    }
    // A data folder whose path is too long (ENAMETOOLONG).
    places[1] = std::string(5000, 'x') + "/glorvane/tags.txt";
    places[1].front() = '/';
    TagFileSource source(places);
    source.Find();
    EXPECT_EQ(Read(source), "2") << "a name too long";
}

// Which lookup errors mean that no file can be reached there, so that the next place is tried;
// any other (a disk error, say) is the file's own, and it is refused for it.
TEST(TagFileSource, tellsWhichLookupErrorsLeaveNoFileThere)
{
    const struct {
        int error;
        bool noFile;
    } cases[] = {
        {ENOENT, true}, {ENOTDIR, true}, {ELOOP, true},   {ENAMETOOLONG, true},
        {EACCES, true}, {EIO, false},    {ENOMEM, false}, {EOVERFLOW, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeavesNoFileThere(c.error), c.noFile) << strerrorname_np(c.error);
}

TEST_F(TagFileLookup, saysWhereItLookedWhenThereIsNoneAnywhere)
{
    TagFileSource source(places);
    source.Find();
    EXPECT_EQ(Read(source), "refused: not there, nor in " + (data.path / "user/glorvane").string() +
                                ", " + (data.path / "local/glorvane").string() + ", " +
                                (data.path / "system/glorvane").string());
    EXPECT_EQ(source.Name(), (current.path / "tags.txt").string());
}

// A path is bytes: the file and the folders are named as the file system has them, never decoded
// as a character set that they may not be in.
TEST_F(TagFileLookup, namesTheFileAndTheFoldersByTheirBytes)
{
    const std::filesystem::path folder = current.path / "bad\xff\xfe";
    std::filesystem::create_directory(folder);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    places[1] = (data.path / "zo\xeb/glorvane/tags.txt").string();
    TagFileSource source(places);
    source.Find();
    EXPECT_EQ(Read(source), "refused: not there, nor in " +
                                (data.path / "zo\xeb/glorvane").string() + ", " +
                                (data.path / "local/glorvane").string() + ", " +
                                (data.path / "system/glorvane").string());
    EXPECT_EQ(source.Name(), (folder / "tags.txt").string());
    ASSERT_EQ(chdir(current.path.c_str()), 0);
}

// Each new game looks again; in between, every Open reads the file that was found. Before the
// first look, the source is the first place, looked up by nothing.
TEST_F(TagFileLookup, looksAgainOnlyWhenAskedTo)
{
    Put(3, "3");
    TagFileSource source(places);
    EXPECT_EQ(Read(source), "refused: ENOENT");
    EXPECT_EQ(source.Name(), PathOf(0).string());
    source.Find();
    EXPECT_EQ(Read(source), "3");
    Put(0, "0");
    EXPECT_EQ(Read(source), "3") << "the same file for both readings of a game";
    source.Find();
    EXPECT_EQ(Read(source), "0");
    std::filesystem::remove("tags.txt");
    source.Find();
    EXPECT_EQ(Read(source), "3");
}

// A file taken away while the game runs is refused at the next new game, and one put back is
// read at the game after.
TEST_F(TagFileLookup, findsAFilePutBackAfterThereWasNone)
{
    TagFileSource source(places);
    source.Find();
    EXPECT_EQ(Read(source).substr(0, 22), "refused: not there, no");
    Put(2, "2");
    source.Find();
    EXPECT_EQ(Read(source), "2");
    std::filesystem::remove(PathOf(2));
    source.Find();
    EXPECT_EQ(Read(source).substr(0, 22), "refused: not there, no");
    Put(0, "0");
    source.Find();
    EXPECT_EQ(Read(source), "0");
}

} // namespace

#include "Refusals.h"
#include "TagFileSource.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Places = std::vector<std::string>;

// The current folder, a user's data folder and two system folders, each of which may hold a
// tags.txt whose one line names it.
struct TagFileLookup : ::testing::Test {
    TempFolder current;
    TempFolder data{TempFolder::Enter::No};
    Places places{"tags.txt", (data.path / "user/glorvane/tags.txt").string(),
                  (data.path / "local/glorvane/tags.txt").string(),
                  (data.path / "system/glorvane/tags.txt").string()};

    // The full path of the tags.txt of `place`.
    std::filesystem::path PathOf(int place) const
    {
        return place == 0 ? current.path / "tags.txt" : std::filesystem::path(places[place]);
    }

    void Put(int place, const std::string& line) const
    {
        const std::filesystem::path file = PathOf(place);
        std::filesystem::create_directories(file.parent_path());
        current.Write(line + "\n", file.string());
    }

    // What the first line of the file found says, or why it was refused.
    static std::string Read(TagFileSource& source)
    {
        const Outcome opened = source.Open();
        if (!opened.done())
            return "refused: " + Described(opened.refusal);
        char bytes[64];
        std::size_t count = 0;
        EXPECT_TRUE(source.Read(bytes, sizeof bytes, count).done());
        source.Close();
        const std::string read(bytes, count);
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
        EXPECT_EQ(Read(source), "refused: " + c.reason) << c.name;
        EXPECT_EQ(source.Name(), (current.path / "tags.txt").string()) << c.name;
    }
}

// A place that cannot hold the file because a folder on its way is not one is passed over, as a
// missing file is; a name that the system cannot look up for any other reason is there, and
// refused with the system's reason.
TEST_F(TagFileLookup, passesOverAPlaceOnlyWhenThereIsNoFileToFindThere)
{
    Put(2, "2");
    const struct {
        const char* name;
        std::filesystem::path make; // the user's glorvane folder, made as below
        bool loop;                  // a link to itself, rather than a file
        std::string read;
    } cases[] = {
        {"a file where a folder should be (ENOTDIR)", data.path / "user/glorvane", false, "2"},
        {"a link that loops (ELOOP)", data.path / "user/glorvane", true, "refused: ELOOP"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(data.path / "user");
        std::filesystem::create_directories(c.make.parent_path());
        if (c.loop)
            std::filesystem::create_symlink(c.make, c.make);
        else
            current.Write("not a folder", c.make.string());
        TagFileSource source(places);
        EXPECT_EQ(Read(source), c.read) << c.name;
    }
}

TEST_F(TagFileLookup, saysWhereItLookedWhenThereIsNoneAnywhere)
{
    TagFileSource source(places);
    EXPECT_EQ(Read(source), "refused: not there, nor in " + (data.path / "user/glorvane").string() +
                                ", " + (data.path / "local/glorvane").string() + ", " +
                                (data.path / "system/glorvane").string());
    EXPECT_EQ(source.Name(), (current.path / "tags.txt").string());
}

// Each new game looks again; in between, every opening reads the file that was found.
TEST_F(TagFileLookup, looksAgainOnlyWhenAskedTo)
{
    Put(3, "3");
    TagFileSource source(places);
    EXPECT_EQ(Read(source), "3");
    Put(0, "0");
    EXPECT_EQ(Read(source), "3") << "the same file for both readings of a game";
    source.Find();
    EXPECT_EQ(Read(source), "0");
    std::filesystem::remove("tags.txt");
    source.Find();
    EXPECT_EQ(Read(source), "3");
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardGrid.h"
#include "Letters.h"
#include "LineBreak.h"
#include "PuzzleState.h"
#include "SplitLines.h"
#include "TextEncoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Checks the shipped sample tags, data/tags.txt, against what every sample tag must be: a fair
// puzzle that fits the board, unlike every other tag, with varied openings and lengths, and as
// many as the README and the packaging say. check-spelling.sh, beside this
// file, checks their spelling. A failure names the line as data/tags.txt:number: text.

namespace {

std::string ReadSourceFile(const std::string& path)
{
    std::ifstream in(std::string(GLORVANE_SOURCE_DIR) + "/" + path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Tag {
    std::size_t number; // from 1
    std::string text;
};

// Returns the lines of data/tags.txt, split as the game splits them.
const std::vector<Tag>& SampleTags()
{
    static const std::vector<Tag> tags = [] {
        std::vector<Tag> lines;
        for (std::string& line : SplitLines(ReadSourceFile("data/tags.txt")))
            lines.push_back({lines.size() + 1, std::move(line)});
        return lines;
    }();
    return tags;
}

std::string Named(const Tag& tag)
{
    return "data/tags.txt:" + std::to_string(tag.number) + ": " + tag.text;
}

std::string Named(std::size_t number)
{
    return Named(SampleTags().at(number - 1));
}

// Returns the words of `text` as openings and runs of words compare them: split at spaces, in
// lower case, with everything but ASCII letters and digits dropped ("Don't" is "dont", "Wi-Fi" is
// "wifi", a lone dash is no word).
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string token; in >> token;) {
        std::string word;
        for (const char c : token) {
            if (c >= 'A' && c <= 'Z')
                word += static_cast<char>(c - 'A' + 'a');
            else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
                word += c;
        }
        if (!word.empty())
            words.push_back(word);
    }
    return words;
}

// Returns words first..first + count - 1 of `words`, joined by spaces.
std::string Joined(const std::vector<std::string>& words, std::size_t first, std::size_t count)
{
    std::string joined;
    for (std::size_t i = first; i < first + count; ++i)
        joined += (i == first ? "" : " ") + words[i];
    return joined;
}

std::size_t CharacterCount(const std::string& line)
{
    std::u32string decoded;
    DecodeLine(line, decoded);
    return decoded.size();
}

// Every character is printable ASCII, so that every letter of a tag is one to solve (an accented
// letter or a curly quote is shown as it is), and there is no space at either end or next to
// another, where it would be a cell that the player cannot see.
TEST(SampleTags, arePlainAsciiWithSingleSpacesInside)
{
    ASSERT_FALSE(SampleTags().empty()) << "data/tags.txt holds no line";
    for (const Tag& tag : SampleTags()) {
        const bool printable = std::all_of(tag.text.begin(), tag.text.end(),
                                           [](char c) { return c >= ' ' && c <= '~'; });
        EXPECT_TRUE(printable) << Named(tag) << ": a character that is not printable ASCII";
        const bool spaced = !tag.text.empty() && tag.text.front() != ' ' &&
                            tag.text.back() != ' ' && tag.text.find("  ") == std::string::npos;
        EXPECT_TRUE(spaced) << Named(tag) << ": empty, or a space at an end or beside another";
    }
}

// At least thirty letters, as a shorter cryptogram too often has a second reading that the game
// would refuse ("The printer senses fear" reads as "gear" or "year" too); and the line, laid out
// as on the 727-pixel client area (the second line starting at cell ComputeWrapIndex(727)), with
// the hyphen or space that the break may add, fits the board's cells.
TEST(SampleTags, eachHasThirtyLettersOrMoreAndFitsTheBoard)
{
    const int wrapIndex = ComputeWrapIndex(727);
    std::u32string decoded;
    for (const Tag& tag : SampleTags()) {
        DecodeLine(tag.text, decoded);
        const auto letters = std::count_if(decoded.begin(), decoded.end(), IsLetter);
        EXPECT_GE(letters, 30) << Named(tag) << ": " << letters << " letters";
        const std::size_t cells = LaidOutLength(decoded, wrapIndex);
        EXPECT_LE(cells, static_cast<std::size_t>(kBoardCells))
            << Named(tag) << ": " << decoded.size() << " characters take " << cells
            << " cells with the break before cell " << wrapIndex;
    }
}

// No line twice, and no two lines with a run of five words in common, words compared as Words
// gives them, so that no tag gives another away. Each pair of lines is named once, with the
// first run that they share.
TEST(SampleTags, repeatNoLineAndShareNoRunOfFiveWords)
{
    constexpr std::size_t kRun = 5;
    std::map<std::string, std::size_t> lineWithWords;  // all the words of a line -> the line
    std::map<std::string, std::size_t> firstLineOfRun; // five words in a row -> the first line
    std::set<std::pair<std::size_t, std::size_t>> named;
    for (const Tag& tag : SampleTags()) {
        const std::vector<std::string> words = Words(tag.text);
        const auto [same, unique] =
            lineWithWords.emplace(Joined(words, 0, words.size()), tag.number);
        EXPECT_TRUE(unique) << Named(tag) << ": the same words as line " << same->second;
        if (!unique)
            continue;
        for (std::size_t i = 0; i + kRun <= words.size(); ++i) {
            const auto [run, first] = firstLineOfRun.emplace(Joined(words, i, kRun), tag.number);
            if (first || run->second == tag.number ||
                !named.emplace(run->second, tag.number).second)
                continue;
            ADD_FAILURE() << Named(tag) << ": \"" << run->first << "\" is also in "
                          << Named(run->second);
        }
    }
}

// No first word opens more than 12% of the lines (words compared as Words gives them).
TEST(SampleTags, varyTheirFirstWords)
{
    const std::size_t lineCount = SampleTags().size();
    std::map<std::string, std::vector<std::size_t>> linesOpenedBy;
    for (const Tag& tag : SampleTags()) {
        const std::vector<std::string> words = Words(tag.text);
        if (!words.empty())
            linesOpenedBy[words.front()].push_back(tag.number);
    }
    for (const auto& [word, lines] : linesOpenedBy) {
        if (lines.size() * 100 <= 12 * lineCount)
            continue;
        std::string numbers;
        for (const std::size_t line : lines)
            numbers += " " + std::to_string(line);
        ADD_FAILURE() << "\"" << word << "\" opens " << lines.size() << " of " << lineCount
                      << " lines, more than 12%; lines" << numbers;
    }
}

// Each tag is played alone, so none opens on words that lean on a line before it ("Meanwhile
// the cat slept", "Back at home, the dog"). The openers are compared as Words gives them, and
// so, with the comma gone, the list holds no word that also opens a line of its own ("However
// early I arrive", "Still water", "Next door", "So many socks", "After all the guests left",
// "This time of year").
TEST(SampleTags, openWithNoWordsThatNeedALineBefore)
{
    static const char* const kLeaning[] = {
        "meanwhile", "also", "and", "but", "then", "besides", "moreover", "furthermore",
        "nevertheless", "nonetheless", "yet", "instead", "otherwise", "therefore", "thus",
        "hence", "likewise", "similarly", "anyway", "again", "afterward", "afterwards", "later",
        "naturally", "as well", "back at home", "back home", "in addition", "once again",
        "even so", "by then", "after that", "at the same time", "on the other hand",
        "the next day", "that night", "that day", "as usual", "as always", "as a result",
        "in the end", "by contrast", "in turn", "not only that",
    };
    for (const Tag& tag : SampleTags()) {
        const std::vector<std::string> words = Words(tag.text);
        for (const char* const leaning : kLeaning) {
            const std::vector<std::string> opener = Words(leaning);
            if (opener.size() <= words.size() &&
                std::equal(opener.begin(), opener.end(), words.begin()))
                ADD_FAILURE() << Named(tag) << ": opens with \"" << leaning
                              << "\", which needs a line before it";
        }
    }
}

// Long lines make the fairer puzzles: at least 40% of the lines are 50 to 80 characters long.
TEST(SampleTags, areFortyPercentOrMoreOfFiftyToEightyCharacters)
{
    const std::size_t lineCount = SampleTags().size();
    const auto longLines = static_cast<std::size_t>(
        std::count_if(SampleTags().begin(), SampleTags().end(), [](const Tag& tag) {
            const std::size_t characters = CharacterCount(tag.text);
            return characters >= 50 && characters <= 80;
        }));
    EXPECT_GE(longLines * 100, 40 * lineCount)
        << longLines << " of " << lineCount << " lines are 50 to 80 characters long";
}

// Returns the number written in `text` just before `before`, with commas between thousands
// ("1,629"), or -1 if there is none.
long NumberBefore(const std::string& text, const std::string& before)
{
    const std::size_t at = text.find(before);
    if (at == std::string::npos)
        return -1;
    std::size_t from = at;
    while (from > 0 &&
           (std::isdigit(static_cast<unsigned char>(text[from - 1])) || text[from - 1] == ','))
        --from;
    std::string digits = text.substr(from, at - from);
    digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
    return digits.empty() ? -1 : std::stol(digits);
}

// Where the README and the metadata say how many sample tags ship, they give the file's line
// count: the README where it speaks of the sample tags, the metadata in its newest release, the
// first in the file (an older release keeps the count that it shipped with).
TEST(SampleTags, areAsManyAsTheDocumentsSay)
{
    const auto lineCount = static_cast<long>(SampleTags().size());
    const std::string readme = ReadSourceFile("README.md");
    EXPECT_EQ(NumberBefore(readme, " lines written for this game"), lineCount)
        << "README.md: \"`data/tags.txt` holds N lines written for this game\" should say "
        << lineCount;
    const std::string metadata = ReadSourceFile("packaging/org.glorvane.glorvane.metainfo.xml");
    const std::size_t release = metadata.find("<release ");
    ASSERT_NE(release, std::string::npos) << "the metadata has no release";
    const std::string newest =
        metadata.substr(release, metadata.find("</release>", release) - release);
    EXPECT_EQ(NumberBefore(newest, " sample lines"), lineCount)
        << "the metadata's newest release should say \"" << lineCount << " sample lines\"";
}

} // namespace

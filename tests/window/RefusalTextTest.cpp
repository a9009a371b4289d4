// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RefusalText.h"

#include "Translations.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// In English, the source texts: the file's path, then the reason.
TEST(RefusalTextTest, namesTheFileAndSaysWhyInOneSentence)
{
    // Shared by the rows that need a full path. The rows that give a bare "tags.txt" instead
    // expect the words "in the current folder" after the name, since the name alone does not say
    // where the file is.
    const std::string file = "/home/ann/tags.txt";
    // Each row names just the members its kind needs and leaves the others at their defaults;
    // designated initializers must keep the order in which Refusal declares its members. Folders
    // are listed whole up to four; with five, three are named and the rest counted, 5 - 3 = 2
    // "other folders". A limit is told in the largest unit that suits it: 64 << 20 is 67108864
    // bytes, told as 64 MiB, 2048 as 2 KiB, and 13 stays in bytes.
    const struct {
        const char* name;
        Refusal refusal;
        // The whole sentence, not a part of it. A doubled backslash here is one in the text: the
        // byte 0xff in a path is expected as the four visible characters \xff. The path with %1%2
        // must come out unchanged, which fails if the path is put in first and a later
        // QString::arg takes its %2 for a place to fill.
        const char* text;
    } cases[] = {
        {"a system error",
         {.kind = Refusal::Kind::SystemError, .error = EACCES, .file = file},
         "Cannot read the tag file /home/ann/tags.txt: Permission denied."},
        {"a folder",
         {.kind = Refusal::Kind::SystemError, .error = EISDIR, .file = file},
         "Cannot read the tag file /home/ann/tags.txt: Is a directory."},
        {"not there, nor in two folders",
         {.kind = Refusal::Kind::NotThere,
          .alsoLookedIn = {"/a/glorvane", "/b/glorvane"},
          .file = file},
         "Cannot read the tag file /home/ann/tags.txt: No such file or directory; nor is there one "
         "in /a/glorvane or /b/glorvane."},
        {"not there, nor in three folders",
         {.kind = Refusal::Kind::NotThere, .alsoLookedIn = {"/a", "/b", "/c"}, .file = file},
         "Cannot read the tag file /home/ann/tags.txt: No such file or directory; nor is there one "
         "in /a, /b or /c."},
        {"not there, nor in four folders, all named",
         {.kind = Refusal::Kind::NotThere, .alsoLookedIn = {"/a", "/b", "/c", "/d"}, .file = file},
         "Cannot read the tag file /home/ann/tags.txt: No such file or directory; nor is there one "
         "in /a, /b, /c or /d."},
        {"not there, nor in five folders, three named",
         {.kind = Refusal::Kind::NotThere,
          .alsoLookedIn = {"/a", "/b", "/c", "/d", "/e"},
          .file = file},
         "Cannot read the tag file /home/ann/tags.txt: No such file or directory; nor is there one "
         "in /a, /b, /c or 2 other folders."},
        {"no regular file",
         {.kind = Refusal::Kind::NotRegularFile, .file = file},
         "Cannot read the tag file /home/ann/tags.txt: not a regular file."},
        {"a read that would wait",
         {.kind = Refusal::Kind::WouldWait, .file = file},
         "Cannot read the tag file /home/ann/tags.txt: it has nothing to give now and would keep "
         "the game waiting."},
        {"too large",
         {.kind = Refusal::Kind::TooLarge, .limit = 64 << 20, .file = file},
         "Cannot read the tag file /home/ann/tags.txt: it is larger than 64 MiB, the most that a "
         "tag file may be."},
        {"too large, in KiB",
         {.kind = Refusal::Kind::TooLarge, .limit = 2048, .file = file},
         "Cannot read the tag file /home/ann/tags.txt: it is larger than 2 KiB, the most that a "
         "tag file may be."},
        {"too large, in bytes",
         {.kind = Refusal::Kind::TooLarge, .limit = 13, .file = file},
         "Cannot read the tag file /home/ann/tags.txt: it is larger than 13 bytes, the most that "
         "a tag file may be."},
        {"too large, in one byte",
         {.kind = Refusal::Kind::TooLarge, .limit = 1, .file = file},
         "Cannot read the tag file /home/ann/tags.txt: it is larger than 1 byte, the most that "
         "a tag file may be."},
        {"changed",
         {.kind = Refusal::Kind::Changed, .file = file},
         "Cannot read the tag file /home/ann/tags.txt: it changed while it was read."},
        {"no line to play",
         {.kind = Refusal::Kind::NoLineToPlay, .limit = 80, .file = file},
         "The tag file /home/ann/tags.txt has no line to play: a line must be 1 to 80 characters "
         "long, counting the hyphen or space that the game adds where a word runs across the "
         "board's line break."},
        {"no thread or memory to read it with",
         {.kind = Refusal::Kind::NoReading, .error = EAGAIN, .file = file},
         "A new game cannot start: Resource temporarily unavailable."},
        {"not there, and nowhere else to look",
         {.kind = Refusal::Kind::NotThere, .file = file},
         "Cannot read the tag file /home/ann/tags.txt: No such file or directory."},
        {"a file in a folder whose path is not known",
         {.kind = Refusal::Kind::SystemError, .error = ENOENT, .file = "tags.txt"},
         "Cannot read the tag file tags.txt in the current folder: No such file or directory."},
        {"no line to play in a folder whose path is not known",
         {.kind = Refusal::Kind::NoLineToPlay, .limit = 1, .file = "tags.txt"},
         "The tag file tags.txt in the current folder has no line to play: a line must be 1 to 1 "
         "character long, counting the hyphen or space that the game adds where a word runs "
         "across the board's line break."},
        {"paths that are no UTF-8, named by their bytes",
         {.kind = Refusal::Kind::NotThere,
          .alsoLookedIn = {"/home/zo\xeb/glorvane"},
          .file = "/tmp/bad\xff\xfe/tags.txt"},
         "Cannot read the tag file /tmp/bad\\xff\\xfe/tags.txt: No such file or directory; nor is "
         "there one in /home/zo\\xeb/glorvane."},
        {"a path that looks like a placeholder",
         {.kind = Refusal::Kind::NoLineToPlay, .limit = 80, .file = "/tmp/%1%2/tags.txt"},
         "The tag file /tmp/%1%2/tags.txt has no line to play: a line must be 1 to 80 characters "
         "long, counting the hyphen or space that the game adds where a word runs across the "
         "board's line break."},
    };
    // With no second argument, RefusalText gives its plain form, without isolating marks. EXPECT
    // rather than ASSERT lets the remaining rows run after a mismatch, and the row's name tells
    // which one failed.
    for (const auto& c : cases)
        EXPECT_EQ(RefusalText(c.refusal).toStdString(), c.text) << c.name;
}

// In a message box, each piece of outside text is isolated: a right-to-left override in a folder
// name affects only that name, and the game's sentence around it reads as it should.
TEST(RefusalTextTest, isolatesTheOutsideTextForABox)
{
    // U+2068 (first strong isolate) opens an isolated run and U+2069 (pop directional isolate)
    // closes it. Both are invisible, so they are built from their numbers.
    const QString fsi(QChar(0x2068)), pdi(QChar(0x2069));
    const std::string turned = "/tmp/\u202eevil/tags.txt";
    // One folder with an override and one without: the plain "/c" must be isolated as well, so the
    // marks do not depend on what a path contains.
    const Refusal notThere{
        .kind = Refusal::Kind::NotThere, .alsoLookedIn = {"/a/\u202eb", "/c"}, .file = turned};
    // Three pieces, three pairs of marks. The override stays inside its path, neither removed nor
    // escaped, while the colon, " or " and the full stop are the game's own and stand outside the
    // marks.
    EXPECT_EQ(RefusalText(notThere, OutsideText::Isolated),
              QStringLiteral("Cannot read the tag file ") + fsi + QString::fromStdString(turned) +
                  pdi + QStringLiteral(": No such file or directory; nor is there one in ") + fsi +
                  QString::fromUtf8("/a/\u202eb") + pdi + QStringLiteral(" or ") + fsi +
                  QStringLiteral("/c") + pdi + QStringLiteral("."));
    // For a bare file name, only the name is outside text: "in the current folder" belongs to the
    // sentence and must follow the closing mark.
    const Refusal here{.kind = Refusal::Kind::SystemError, .error = ENOENT, .file = "tags.txt"};
    EXPECT_EQ(RefusalText(here, OutsideText::Isolated),
              QStringLiteral("Cannot read the tag file ") + fsi + QStringLiteral("tags.txt") + pdi +
                  QStringLiteral(" in the current folder: No such file or directory."));
    EXPECT_FALSE(RefusalText(notThere).contains(fsi)) << "standard error's text stays as it is";
}

// Translations and the environment belong to the whole process, so a language left loaded would
// reach the tests that expect English. The clean-up is in the destructor, which runs even when a
// test stops early.
struct TranslatedRefusalTest : testing::Test {
    // Read while the fixture is constructed, before the test body loads its first language.
    const QByteArray language = qgetenv("LANGUAGE");

    ~TranslatedRefusalTest() override
    {
        UnloadTranslations();
        qputenv("LANGUAGE", language); // the tests set it for LoadTranslations
    }
};

// A count in the form that its number takes in the player's language: English's two forms, and
// the three of Polish, Russian and Ukrainian (1 and 21; 2 to 4 and 22, but not 12; 5 and the rest),
// in the case that the words before it ask for.
TEST_F(TranslatedRefusalTest, saysEachCountInTheFormThatItsNumberTakes)
{
    // The rows sit where the languages part ways: 21 goes with 5 in Polish (bajtów) but with 1 in
    // Russian and Ukrainian. The kind sets the case: Russian has "22 байта" after "превышает", but
    // "22 символов" after "до".
    const struct {
        const char* language;
        Refusal::Kind kind;
        // Goes into Refusal::limit, whichever the kind.
        std::uint64_t count;
        // A fragment, with enough around the noun to pin its form: without the comma, "1 byte"
        // would also be found in "1 bytes", and without "larger than", in "21 byte".
        const char* words;
    } cases[] = {
        {"en", Refusal::Kind::TooLarge, 1, "larger than 1 byte, "},
        {"en", Refusal::Kind::TooLarge, 2, "larger than 2 bytes, "},
        {"en", Refusal::Kind::TooLarge, 5, "larger than 5 bytes, "},
        {"en", Refusal::Kind::TooLarge, 21, "larger than 21 bytes, "},
        {"en", Refusal::Kind::NoLineToPlay, 1, "be 1 to 1 character long"},
        {"en", Refusal::Kind::NoLineToPlay, 80, "be 1 to 80 characters long"},
        {"pl", Refusal::Kind::TooLarge, 1, "większy niż 1 bajt, "},
        {"pl", Refusal::Kind::TooLarge, 2, "większy niż 2 bajty, "},
        {"pl", Refusal::Kind::TooLarge, 5, "większy niż 5 bajtów, "},
        {"pl", Refusal::Kind::TooLarge, 12, "większy niż 12 bajtów, "},
        {"pl", Refusal::Kind::TooLarge, 21, "większy niż 21 bajtów, "},
        {"pl", Refusal::Kind::TooLarge, 22, "większy niż 22 bajty, "},
        {"pl", Refusal::Kind::NoLineToPlay, 1, "od 1 do 1 znaku, "},
        {"pl", Refusal::Kind::NoLineToPlay, 22, "od 1 do 22 znaków, "},
        {"ru", Refusal::Kind::TooLarge, 1, "превышает 1 байт — "},
        {"ru", Refusal::Kind::TooLarge, 2, "превышает 2 байта — "},
        {"ru", Refusal::Kind::TooLarge, 5, "превышает 5 байт — "},
        {"ru", Refusal::Kind::TooLarge, 11, "превышает 11 байт — "},
        {"ru", Refusal::Kind::TooLarge, 21, "превышает 21 байт — "},
        {"ru", Refusal::Kind::TooLarge, 22, "превышает 22 байта — "},
        {"ru", Refusal::Kind::NoLineToPlay, 1, "от 1 до 1 символа, "},
        {"ru", Refusal::Kind::NoLineToPlay, 21, "от 1 до 21 символа, "},
        {"ru", Refusal::Kind::NoLineToPlay, 22, "от 1 до 22 символов, "},
        {"uk", Refusal::Kind::TooLarge, 1, "більший за 1 байт — "},
        {"uk", Refusal::Kind::TooLarge, 2, "більший за 2 байти — "},
        {"uk", Refusal::Kind::TooLarge, 5, "більший за 5 байтів — "},
        {"uk", Refusal::Kind::TooLarge, 21, "більший за 21 байт — "},
        {"uk", Refusal::Kind::TooLarge, 22, "більший за 22 байти — "},
        {"uk", Refusal::Kind::NoLineToPlay, 21, "від 1 до 21 символу, "},
        {"uk", Refusal::Kind::NoLineToPlay, 5, "від 1 до 5 символів, "},
    };
    for (const auto& c : cases) {
        // Nothing is unloaded between rows, so each load must take the place of the language
        // before it. It has to come before RefusalText, whose words depend on it.
        LoadTranslations({QString::fromLatin1(c.language)});
        const std::string text =
            RefusalText({.kind = c.kind, .limit = c.count, .file = "/home/ann/tags.txt"})
                .toStdString();
        // The full sentence is printed on failure, since the search itself tells only that the
        // words are absent.
        EXPECT_NE(text.find(c.words), std::string::npos)
            << c.language << ", " << c.count << ": " << text;
    }
}

} // namespace

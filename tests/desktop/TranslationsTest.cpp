// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include "CommandLine.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Environment = std::map<std::string, std::string>;
using Names = std::vector<std::string>;

Names LanguagesOf(const Environment& environment)
{
    Names names;
    for (const QString& language : PlayersLanguages([&](const char* name) {
             const auto found = environment.find(name);
             return found == environment.end() ? QByteArray() : QByteArray(found->second.c_str());
         }))
        names.push_back(language.toStdString());
    return names;
}

QStringList ListOf(const Names& names)
{
    QStringList list;
    for (const std::string& name : names)
        list.push_back(QString::fromStdString(name));
    return list;
}

// gettext's rule: LANGUAGE counts only where the messages locale (LC_ALL, else LC_MESSAGES, else
// LANG) is set and is not C or POSIX, C.UTF-8 included.
TEST(PlayersLanguages, followGettextsRuleForTheMessagesLocaleAndLanguage)
{
    const struct {
        const char* name;
        Environment environment;
        Names languages;
    } cases[] = {
        {"nothing set", {}, {}},
        {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
        {"LANG with a modifier", {{"LANG", "de_DE@euro"}}, {"de_DE"}},
        {"LANGUAGE before LANG", {{"LANGUAGE", "fr:de"}, {"LANG", "de_DE.UTF-8"}}, {"fr", "de"}},
        {"LANGUAGE putting English first",
         {{"LANGUAGE", "en_US:de"}, {"LANG", "de_DE.UTF-8"}},
         {"en_US", "de"}},
        {"LANGUAGE with empty names and character sets",
         {{"LANGUAGE", ":pt_BR.UTF-8::ja:"}, {"LANG", "de_DE.UTF-8"}},
         {"pt_BR", "ja"}},
        {"an empty LANGUAGE", {{"LANGUAGE", ""}, {"LANG", "pl_PL.UTF-8"}}, {"pl_PL"}},
        {"LC_ALL=C.UTF-8 and LANGUAGE", {{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "de"}}, {}},
        {"LC_ALL=C and LANGUAGE", {{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, {}},
        {"LANG=C.utf8 and LANGUAGE", {{"LANG", "C.utf8"}, {"LANGUAGE", "de"}}, {}},
        {"LANG=POSIX and LANGUAGE", {{"LANG", "POSIX"}, {"LANGUAGE", "de"}}, {}},
        {"LANGUAGE with no locale", {{"LANGUAGE", "de"}}, {}},
        {"LC_ALL before LANG",
         {{"LC_ALL", "C.UTF-8"}, {"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de"}},
         {}},
        {"LC_MESSAGES before LANG",
         {{"LC_MESSAGES", "C.UTF-8"}, {"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de"}},
         {}},
        {"LC_ALL before LC_MESSAGES", {{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "C"}}, {"ru_RU"}},
        {"an empty LC_ALL counts as not set",
         {{"LC_ALL", ""}, {"LC_MESSAGES", "uk_UA.UTF-8"}, {"LANG", "C"}},
         {"uk_UA"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguagesOf(c.environment), c.languages) << c.name;
}

struct TranslationsTest : testing::Test {
    const QByteArray language = qgetenv("LANGUAGE");

    ~TranslationsTest() override
    {
        UnloadTranslations();
        qputenv("LANGUAGE", language); // which LoadTranslations sets
    }
};

// The first of the player's languages that the game has, as gettext picks a catalogue: a
// language's own of a language with a territory, and nothing after English.
TEST_F(TranslationsTest, takeTheFirstLanguageThatTheGameHasUnlessEnglishComesFirst)
{
    const struct {
        Names languages;
        const char* spoken;
    } cases[] = {
        {{}, ""},
        {{"de_DE"}, "de"},
        {{"de"}, "de"},
        {{"pt_BR"}, "pt_BR"},
        {{"zh_CN"}, "zh_CN"},
        {{"zh_TW"}, ""},         // Traditional Chinese is not the Simplified
        {{"pt"}, ""},            // nor Portugal's Portuguese Brazil's
        {{"sv", "pl_PL"}, "pl"}, // one that the game lacks, then one that it has
        {{"en_GB", "de"}, ""},
        {{"C", "ja"}, "ja"},
    };
    for (const auto& c : cases) {
        LoadTranslations(ListOf(c.languages));
        EXPECT_EQ(GameLanguage().toStdString(), c.spoken)
            << ListOf(c.languages).join(QLatin1Char(':')).toStdString();
    }
}

// The languages that the game has a translation of (window_tests' TranslationTest holds them to
// the files built in).
const char* const kLanguages[] = {"de", "es", "fr",    "it", "ja", "nl",
                                  "pl", "ru", "pt_BR", "tr", "uk", "zh_CN"};

// The noun of a screen reader's words for a place, its number (1) and any words before the last
// comma taken away: "Zelle" of "Vermutung, Zelle 1", "マス" of "推測、マス 1".
QString Noun(const QString& words)
{
    static const QRegularExpression comma(QStringLiteral("[,\u3001\uff0c]"));
    return words.mid(words.lastIndexOf(comma) + 1).remove(QLatin1Char('1')).trimmed();
}

QString WithoutSpaces(QString text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.remove(space);
}

// In each language a cell of the board's two rows and a box of the row where the player types
// have two words that a player who listens cannot mix up, and the help (glorvane --help) calls the
// box by the box's word, never by the cell's, and names the menus' commands as the menus do:
// without the access key's "&" (or its "(&L)"), and whatever line breaks the help puts in them.
TEST_F(TranslationsTest, keepCellsAndBoxesApartAndTheHelpNamesBoxesAndCommandsAsTheGameDoes)
{
    static const QRegularExpression accessKey(QStringLiteral("\\(&\\w\\)|&"));
    for (const char* language : kLanguages) {
        LoadTranslations({QString::fromLatin1(language)});
        ASSERT_EQ(GameLanguage().toStdString(), language);
        const QString guess = Translated("FrmMain", "guess, cell %1").arg(1);
        const QString cell = Noun(guess);
        const QString box = Noun(Translated("FrmMain", "slot %1").arg(1));
        const QString help = QString::fromStdString(HelpText()).simplified();
        const std::string in = std::string(language) + ": the cell's \"" + cell.toStdString() +
                               "\", the box's \"" + box.toStdString() + "\"";
        ASSERT_FALSE(cell.isEmpty() || box.isEmpty()) << in;
        EXPECT_EQ(Noun(Translated("FrmMain", "cipher, cell %1").arg(1)), cell) << in;
        EXPECT_FALSE(cell.contains(box, Qt::CaseInsensitive) ||
                     box.contains(cell, Qt::CaseInsensitive))
            << in;
        EXPECT_TRUE(help.contains(box, Qt::CaseInsensitive)) << in << ", not in the help";
        EXPECT_FALSE(help.contains(cell, Qt::CaseInsensitive)) << in << ", in the help";
        for (const char* command :
             {"&New Game", "&Check Letter", "Solve &Letter", "Solve &Puzzle", "E&xit"}) {
            const QString name = Translated("FrmMain", command).remove(accessKey);
            EXPECT_TRUE(WithoutSpaces(help).contains(WithoutSpaces(name)))
                << language << ": the help does not name " << name.toStdString();
        }
    }
}

} // namespace

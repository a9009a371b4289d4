// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemReason.h"

#include "TempFolder.h"
#include "Translations.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// The game speaks English here: the process's own locale, and any other that this machine has,
// all give the C library's English words.
TEST(SystemReason, givesTheLibrarysEnglishWordsToAnEnglishGameWhateverTheLocale)
{
    const struct {
        int code;
        const char* words;
    } cases[] = {
        {ENOENT, "No such file or directory"},
        {EACCES, "Permission denied"},
        {EISDIR, "Is a directory"},
        {ENAMETOOLONG, "File name too long"},
    };
    std::vector<std::string> locales = {"C"};
    for (const char* name : {"", "de_DE.UTF-8", "tr_TR.UTF-8", "tr_TR.ISO-8859-9", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_ALL, name))
            locales.push_back(*name ? name : "the environment's");
    }
    for (const std::string& locale : locales) {
        std::setlocale(LC_ALL, locale == "the environment's" ? "" : locale.c_str());
        for (const auto& c : cases)
            EXPECT_EQ(SystemReason(c.code).toStdString(), c.words) << "in " << locale;
    }
    std::setlocale(LC_ALL, "C");
}

// A sentence in the game's language never carries an English reason, nor one in another language:
// where the C library has words in the player's locale, the game takes them, in its own language
// even where LANGUAGE names another first; where the C library has none (the player's locale not
// made: xx_YY stands for such a one), the game has its own for the common reasons, and "error" and
// the error's name for the rest. Each case is the player's LANG (LC_ALL and LC_MESSAGES not set)
// and LANGUAGE, as the program reads them at its start.
struct TranslatedReason {
    const char* name;
    const char* lang;
    const char* language; // LANGUAGE; not set where null
    int code;
    const char* words;
};

// The C library's locales that these tests make for themselves, with localedef, into a folder
// that LOCPATH names: German, whatever this machine has generated. Made once, by the test's own
// process; the death tests' children, started afresh, find the folder in the environment.
constexpr const char* kMadeLocales = "GLORVANE_TEST_MADE_LOCALES";

std::string MadeLocales(std::optional<TempFolder>& folder)
{
    if (const char* made = std::getenv(kMadeLocales))
        return made;
    folder.emplace(TempFolder::Enter::No);
    const std::string made = folder->path.string();
    const std::string command = "localedef -i de_DE -f UTF-8 '" + made + "/de_DE.UTF-8'";
    if (std::system(command.c_str()) != 0)
        ADD_FAILURE() << "localedef (Debian's libc-bin and locales) did not make de_DE.UTF-8";
    setenv(kMadeLocales, made.c_str(), 1);
    return made;
}

[[noreturn]] void Say(const TranslatedReason& c, const std::string& locales)
{
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", c.lang, 1);
    if (c.language)
        setenv("LANGUAGE", c.language, 1);
    else
        unsetenv("LANGUAGE");
    setenv("LOCPATH", locales.c_str(), 1);
    LoadTranslations(); // from the environment, as the program does at its start
    const std::string words = SystemReason(c.code).toStdString();
    if (words != c.words)
        std::fprintf(stderr, "said: %s\n", words.c_str());
    std::_Exit(words == c.words ? 0 : 1);
}

TEST(SystemReason, speaksTheGamesLanguageWithTheLibrarysWordsWhereItHasThemAndNeverEnglish)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::optional<TempFolder> folder;
    const std::string locales = MadeLocales(folder);
    const TranslatedReason cases[] = {
        {"French, the locale not made", "fr_XX.UTF-8", nullptr, ENOENT,
         "Aucun fichier ou dossier de ce type"},
        {"German, the locale not made", "de_XX.UTF-8", nullptr, EACCES, "Keine Berechtigung"},
        {"Japanese, the locale not made", "ja_XX.UTF-8", nullptr, EMFILE, "ファイルを開きすぎです"},
        // Not the C library's Ukrainian, which says "the file is too large".
        {"Ukrainian, the locale not made", "uk_XX.UTF-8", nullptr, ENAMETOOLONG,
         "Задовга назва файла"},
        {"Polish, a rarer reason", "pl_XX.UTF-8", nullptr, EIO, "błąd EIO"},
        {"Russian, a number without a name", "ru_XX.UTF-8", nullptr, 4000, "ошибка 4000"},
        // The C library's words, where the game's own would be "Fehler EIO".
        {"German, the locale made", "de_DE.UTF-8", nullptr, EIO, "Eingabe-/Ausgabefehler"},
        // The C library has Swedish words too; the game has no Swedish and speaks German.
        // The C library has Catalan words too (libc-l10n); the game has no Catalan.
        {"German, the locale made, LANGUAGE naming Catalan first", "de_DE.UTF-8", "ca:de", ENOENT,
         "Datei oder Verzeichnis nicht gefunden"},
        {"German, the locale made, LANGUAGE naming Swedish first", "de_DE.UTF-8", "sv:de", ENOENT,
         "Datei oder Verzeichnis nicht gefunden"},
    };
    for (const TranslatedReason& c : cases)
        EXPECT_EXIT(Say(c, locales), ::testing::ExitedWithCode(0), "") << c.name;
}

} // namespace

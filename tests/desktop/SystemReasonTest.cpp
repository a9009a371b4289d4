// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemReason.h"

#include "Translations.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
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

// A sentence in the game's language never carries an English reason: where the C library has no
// words in that language (the player's locale not made: xx_YY stands for such a one), the game
// has its own for the common reasons, and "error" and the error's name for the rest. Nor does it
// carry the words of a language that the player put before the game's in LANGUAGE, which the C
// library has and the game has not (where de_DE.UTF-8 is made and the C library's Catalan is
// installed, as libc-l10n installs it).
struct TranslatedReason {
    const char* name;
    const char* languages; // LANGUAGE
    const char* messages;  // LC_ALL, the player's locale
    int code;
    const char* words;
};

[[noreturn]] void Say(const TranslatedReason& c)
{
    setenv("LC_ALL", c.messages, 1);
    setenv("LANGUAGE", c.languages, 1);
    LoadTranslations(PlayersLanguages());
    const std::string words = SystemReason(c.code).toStdString();
    if (words != c.words)
        std::fprintf(stderr, "said: %s\n", words.c_str());
    std::_Exit(words == c.words ? 0 : 1);
}

TEST(SystemReason, speaksTheGamesLanguageAndNoOther)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TranslatedReason cases[] = {
        {"French, the locale not made", "", "fr_XX.UTF-8", ENOENT,
         "Aucun fichier ou dossier de ce type"},
        {"German, the locale not made", "", "de_XX.UTF-8", EACCES, "Keine Berechtigung"},
        {"Japanese, the locale not made", "", "ja_XX.UTF-8", EMFILE, "ファイルを開きすぎです"},
        {"Polish, a rarer reason", "", "pl_XX.UTF-8", EIO, "błąd EIO"},
        {"Russian, a number without a name", "", "ru_XX.UTF-8", 4000, "ошибка 4000"},
        {"Catalan, which the game lacks, before German", "ca:de", "de_DE.UTF-8", ENOENT,
         "Datei oder Verzeichnis nicht gefunden"},
    };
    for (const TranslatedReason& c : cases)
        EXPECT_EXIT(Say(c), ::testing::ExitedWithCode(0), "") << c.name;
}

} // namespace

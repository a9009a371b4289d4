// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocaleName.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The C library's rule: LC_ALL, else the category's own variable, else LANG; an empty one counts
// as not set.
TEST(LocaleNameTest, takesTheCategorysLocaleAsTheCLibraryDoes)
{
    const struct {
        const char* name;
        std::map<std::string, std::string> environment;
        const char* category;
        const char* locale;
    } cases[] = {
        {"nothing set", {}, "LC_CTYPE", ""},
        {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, "LC_MESSAGES", "de_DE.UTF-8"},
        {"the category before LANG",
         {{"LC_CTYPE", "tr_TR.ISO-8859-9"}, {"LANG", "de_DE.UTF-8"}},
         "LC_CTYPE",
         "tr_TR.ISO-8859-9"},
        {"another category's does not count",
         {{"LC_MESSAGES", "C"}, {"LANG", "de_DE.UTF-8"}},
         "LC_CTYPE",
         "de_DE.UTF-8"},
        {"LC_ALL before both",
         {{"LC_ALL", "C.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
         "LC_MESSAGES",
         "C.UTF-8"},
        {"an empty LC_ALL and category",
         {{"LC_ALL", ""}, {"LC_CTYPE", ""}, {"LANG", "pl_PL.UTF-8"}},
         "LC_CTYPE",
         "pl_PL.UTF-8"},
    };
    for (const auto& c : cases) {
        // The lookup is handed in as a function, so each row is answered from its own map and the
        // process's real variables play no part.
        const QByteArray locale = LocaleNameFor(c.category, [&c](const char* name) {
            const auto found = c.environment.find(name);
            // A variable that is not there gives a null QByteArray, and one set to nothing gives
            // an empty one that is not null. The last row needs the difference: LC_ALL and
            // LC_CTYPE are found without text, and the search must still go on to LANG's
            // pl_PL.UTF-8.
            return found == c.environment.end() ? QByteArray() : QByteArray(found->second.c_str());
        });
        EXPECT_EQ(locale.toStdString(), c.locale) << c.name;
    }
}

// The codeset ends at an @, and the modifier after it lands in neither part: de_DE.UTF-8@euro
// gives de_DE and UTF-8.
TEST(LocaleNameTest, splitsALocalesNameIntoItsLanguageAndCodeset)
{
    const struct {
        const char* name;
        const char* language;
        // Empty both where the name has no dot, as in pt_BR, and where nothing follows the dot, as
        // in "fr_FR.".
        const char* codeset;
    } cases[] = {
        {"de_DE.UTF-8", "de_DE", "UTF-8"},
        {"de_DE.UTF-8@euro", "de_DE", "UTF-8"},
        {"sr_RS@latin", "sr_RS", ""},
        {"pt_BR", "pt_BR", ""},
        {"ja", "ja", ""},
        {"C.UTF-8", "C", "UTF-8"},
        {"fr_FR.", "fr_FR", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const LocaleName split = SplitLocaleName(c.name);
        EXPECT_EQ(split.language.toStdString(), c.language) << c.name;
        EXPECT_EQ(split.codeset.toStdString(), c.codeset) << c.name;
    }
}

} // namespace

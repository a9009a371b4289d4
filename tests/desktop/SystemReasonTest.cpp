#include "SystemReason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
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

} // namespace

// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Letters.h"

#include <locale.h>
#include <wctype.h>

namespace {

// C.UTF-8's character classes, whatever the process's locale; glibc has C.UTF-8 built in.
locale_t UnicodeCharacters()
{
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    return unicode;
}

} // namespace

char32_t UpperCase(char32_t c)
{
    if (c >= U'a' && c <= U'z')
        return c - U'a' + U'A';
    const locale_t unicode = UnicodeCharacters();
    if (c < 0x80 || !unicode)
        return c;
    const auto upper = static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), unicode));
    // Only a..z are letters to solve: dotless i and long s, whose upper case is ASCII, stay as
    // they are.
    return upper < 0x80 ? c : upper;
}

void UpperCase(std::u32string& text)
{
    for (char32_t& c : text)
        c = UpperCase(c);
}

bool IsLetter(char32_t c)
{
    const char32_t upper = UpperCase(c);
    return upper >= U'A' && upper <= U'Z';
}

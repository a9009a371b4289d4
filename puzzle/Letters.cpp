#include "Letters.h"

#include <locale.h>
#include <wctype.h>

namespace {

// The C library's character classes for Unicode, whatever the process's own locale: C.UTF-8,
// which every glibc has built in.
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
    // The letters to solve are a..z alone: dotless i and long s keep their small forms.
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

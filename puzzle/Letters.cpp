#include "Letters.h"

char32_t UpperCase(char32_t c)
{
    if (c >= U'a' && c <= U'z')
        return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) // à..þ, not the division sign
        return c - 32;
    if (c == 0xFF) // ÿ
        return 0x178;
    // Latin Extended-A alternates capital and small letter, with three runs of different parity.
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return (c & 1) ? c - 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c & 1) ? c : c - 1;
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) // α..ω, not final sigma
        return c - 32;
    if (c == 0x3C2)
        return 0x3A3;
    if (c >= 0x430 && c <= 0x44F) // а..я
        return c - 32;
    if (c >= 0x450 && c <= 0x45F) // ѐ..џ
        return c - 80;
    return c;
}

void UpperCase(std::u32string& text)
{
    for (char32_t& c : text)
        c = UpperCase(c);
}

bool IsLetter(char32_t c)
{
    const char32_t upper = UpperCase(c);
    return upper >= 65 && upper <= 90;
}

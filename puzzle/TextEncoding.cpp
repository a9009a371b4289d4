// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextEncoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Masks all but the top two bits, so it accepts 0x80 to 0xBF, the bytes 10xxxxxx.
bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Appends the code points of `bytes` to `out` and returns true, or returns false at the first
// sequence that is not well-formed UTF-8.
bool DecodeUtf8(std::string_view bytes, std::u32string& out)
{
    // Read as unsigned, because a plain char may be signed and a lead byte such as 0xC3 would then
    // be negative and pass for ASCII.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            out.push_back(lead);
            ++p;
            continue;
        }
        int length = 0;
        char32_t c = 0;
        unsigned char low = 0x80; // the range allowed for the second byte
        unsigned char high = 0xBF;
        // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so two-byte sequences start at
        // 0xC2. Those two, a stray continuation byte and 0xF5 upwards reach the last else.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
            if (lead == 0xE0)
                low = 0xA0; // overlong
            if (lead == 0xED)
                high = 0x9F; // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
            if (lead == 0xF0)
                low = 0x90; // overlong
            if (lead == 0xF4)
                high = 0x8F; // above U+10FFFF
        } else {
            return false;
        }
        // The length comes first, so that a sequence cut off by the end of the bytes is refused
        // before p[1] is read.
        if (end - p < length || p[1] < low || p[1] > high)
            return false;
        for (int i = 1; i < length; ++i) {
            if (!IsContinuation(p[i]))
                return false;
            // Each continuation byte adds six bits: for E2 82 AC, c goes from 0x2 to 0x82 to
            // 0x20AC, the euro sign.
            c = (c << 6) | (p[i] & 0x3F);
        }
        out.push_back(c);
        p += length;
    }
    return true;
}

// The characters of Windows-1252 at 0x80..0x9F; 0 where it defines none.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char32_t FromWindows1252(unsigned char byte)
{
    // 0x80 gives U+20AC, but 0x81, whose entry is 0, falls through and stays U+0081, as 0xE9 stays
    // U+00E9.
    if (byte >= 0x80 && byte <= 0x9F && kWindows1252High[byte - 0x80] != 0)
        return kWindows1252High[byte - 0x80];
    return byte;
}

bool IsPrintableAsciiByte(char byte)
{
    return byte >= 0x20 && byte < 0x7F;
}

// C0, DEL and C1.
bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

bool IsAscii(std::string_view bytes)
{
    // Eight bytes at a time: ASCII has the top bit of every byte clear.
    std::uint64_t any = 0;
    std::size_t i = 0;
    // Written as a sum because size() - 8 would wrap round for fewer than eight bytes. The loop
    // after it goes on from the same i.
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        // memcpy, as the bytes need not be aligned for a 64-bit read. Their order in the word does
        // not matter, since the mask tests each byte alike.
        std::memcpy(&word, bytes.data() + i, 8);
        any |= word;
    }
    for (; i < bytes.size(); ++i)
        any |= static_cast<unsigned char>(bytes[i]);
    return (any & 0x8080808080808080) == 0;
}

bool IsPrintableAscii(std::string_view bytes)
{
    // True for an empty line, whereas HasPrintableAscii is false for one.
    return std::all_of(bytes.begin(), bytes.end(), IsPrintableAsciiByte);
}

bool HasPrintableAscii(std::string_view bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), IsPrintableAsciiByte);
}

void DecodeTag(std::string_view bytes, std::u32string& out)
{
    DecodeLine(bytes, out);
    // Controls go only after decoding: in the raw bytes, 0x80 to 0x9F may be part of a UTF-8
    // sequence or a printable Windows-1252 character.
    std::erase_if(out, IsControl);
}

void DecodeLine(std::string_view bytes, std::u32string& out)
{
    out.clear();
    if (IsAscii(bytes)) {
        out.assign(bytes.begin(), bytes.end());
        return;
    }
    if (!DecodeUtf8(bytes, out)) {
        // DecodeUtf8 appends as it goes, so what it decoded before the bad sequence must be
        // dropped. The whole line is then read again as Windows-1252, its well-formed sequences
        // included.
        out.clear();
        for (char byte : bytes)
            out.push_back(FromWindows1252(static_cast<unsigned char>(byte)));
    }
}

// The size of `c` picks one to four bytes, the lead taking the top bits and each later byte six
// more: U+20AC gives E2 82 AC. The value is not checked, so a surrogate would be encoded like any
// other.
std::string EncodeUtf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string EncodeUtf8(const std::u32string& text)
{
    std::string out;
    for (char32_t c : text)
        out += EncodeUtf8(c);
    return out;
}

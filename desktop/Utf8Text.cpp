// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Utf8Text.h"

#include <locale.h>

#include <cstdio>
#include <cuchar>
#include <cwchar>

Utf8Character FirstUtf8Character(std::string_view bytes)
{
    // The C library's UTF-8 (C.UTF-8 is built into it), whatever the process's locale; it takes
    // values up to 0x7FFFFFFF.
    static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (bytes.empty() || !utf8)
        return {};
    const locale_t previous = ::uselocale(utf8);
    std::mbstate_t state{};
    char32_t point = 0;
    const std::size_t length = std::mbrtoc32(&point, bytes.data(), bytes.size(), &state);
    ::uselocale(previous);
    if (length == 0) // U+0000, which mbrtoc32 counts as no byte
        return {0, 1};
    if (length > bytes.size() || point > 0x10FFFF)
        return {};
    return {point, length};
}

std::string EscapeNonUtf8Bytes(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        std::size_t length = FirstUtf8Character(bytes).length;
        if (length == 0) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(bytes[0]));
            out += escape;
            length = 1;
        } else {
            out += bytes.substr(0, length);
        }
        bytes.remove_prefix(length);
    }
    return out;
}

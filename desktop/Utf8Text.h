// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 as the game's lines take it on their way to a terminal: a character at a time, and the
// bytes that are no character shown as escapes.

// The UTF-8 character at the start of `bytes`: its code point and its length in bytes. The length
// is 0 where `bytes` is empty or starts with no character: a stray byte, a character cut short,
// an overlong form, a surrogate, a value above U+10FFFF.
struct Utf8Character {
    char32_t point = 0;
    std::size_t length = 0;
};
Utf8Character FirstUtf8Character(std::string_view bytes);

// `bytes` with each byte that is no part of a UTF-8 character as an escape ("\xff"), so that
// bytes of another character set (a path's, say) are shown as they are, never as characters that
// they are not. Valid UTF-8 stays as it is.
std::string EscapeNonUtf8Bytes(std::string_view bytes);

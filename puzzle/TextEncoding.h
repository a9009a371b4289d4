// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// Decoding a tag file's bytes into characters (code points), and encoding them as the board's
// UTF-8. Independent of the process's locale.

// Decodes one line of the tag file into `out`: as UTF-8 when `bytes` is valid UTF-8 (no overlong
// forms, surrogates or values above U+10FFFF), otherwise byte by byte as Windows-1252: its
// printable characters at 0x80..0x9F (curly quotes, dashes, the euro sign) replace those bytes,
// and the five bytes that it leaves undefined there stay Latin-1 control characters.
void DecodeLine(std::string_view bytes, std::u32string& out);

// Decodes one line of the tag file into a tag: as DecodeLine does, less its control characters
// (U+0000 to U+001F, U+007F to U+009F: a NUL, a tab, a DOS end of file), for which the board
// has nothing to show.
void DecodeTag(std::string_view bytes, std::u32string& out);


// True when every byte is ASCII (below 0x80), so that each byte is one character.
bool IsAscii(std::string_view bytes);
// True when every byte is printable ASCII (0x20 to 0x7E), each one character of a tag.
bool IsPrintableAscii(std::string_view bytes);
// True when some byte is printable ASCII, a character of the tag however the line decodes.
bool HasPrintableAscii(std::string_view bytes);

// Returns `c` in UTF-8; `c` must be a Unicode scalar value (as DecodeLine gives).
std::string EncodeUtf8(char32_t c);
// The same for each character of `text`.
std::string EncodeUtf8(const std::u32string& text);

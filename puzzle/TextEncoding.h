#pragma once

#include <string>
#include <string_view>

// How a tag file's bytes become characters, and characters the board's UTF-8 texts. Tags are
// handled as code points. Nothing here depends on the process's locale.

// Decodes one line of the tag file into `out`: as UTF-8 when `bytes` is valid UTF-8 (no overlong
// forms, surrogates or values above U+10FFFF), otherwise byte by byte as Windows-1252, the
// Latin-1 of Windows: the printable characters that it puts at 0x80..0x9F (curly quotes, dashes,
// the euro sign) stand for those bytes, and the five bytes that it leaves undefined there stay
// Latin-1's control characters.
void DecodeLine(std::string_view bytes, std::u32string& out);

// `bytes` as valid UTF-8: themselves when they are, otherwise read as DecodeLine reads a line.
std::string AsUtf8(std::string_view bytes);

// True when every byte of `bytes` is ASCII (below 0x80): then each byte is one character.
bool IsAscii(std::string_view bytes);

// `c` as UTF-8; `c` must be a Unicode scalar value (what DecodeLine yields).
std::string EncodeUtf8(char32_t c);
// The same for each character of `text`.
std::string EncodeUtf8(const std::u32string& text);

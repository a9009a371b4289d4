// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// The character set in which the player's terminal shows text, and text in it: what the game
// writes to standard output and standard error is UTF-8 until it is put in that set.

// `text` (UTF-8) in the character set `codeset` (iconv's names: "ISO-8859-9", "ANSI_X3.4-1968"),
// each character that the set lacks as an escape ("\u00e9"); as it is for UTF-8, or where iconv
// knows no such set. In every set, each byte of `text` that is no UTF-8 is shown as an escape
// ("\xff", EscapeNonUtf8Bytes), never as a character of the set that it would make there.
std::string InCharacterSet(std::string_view text, const char* codeset);

// The character set of the player's locale for LC_CTYPE: nl_langinfo's CODESET; for a locale that
// is not made on this system, the one that its name gives (CharacterSetNamedIn).
const char* PlayersCharacterSet();

// The character set that a locale's name gives, "fr_FR.UTF-8" or "sr_RS.UTF-8@latin", where iconv
// knows it; else ANSI_X3.4-1968 (ASCII), as in the C locale.
std::string CharacterSetNamedIn(std::string_view locale);

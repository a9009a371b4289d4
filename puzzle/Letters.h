// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The game's letters and their upper case, independent of the process's locale.

// Returns the upper case of `c`: A..Z for a..z, and for any other letter its one-character upper
// case from the C library's Unicode tables (é, ạ, ά, ǆ, я, ѣ ...). A letter whose upper case is
// more than one character (sharp s) or an ASCII letter (dotless i, long s), and any other
// character, is returned unchanged, so that only a..z become letters for IsLetter.
char32_t UpperCase(char32_t c);
void UpperCase(std::u32string& text);

// True for A..Z and a..z: the characters whose upper case is A..Z.
bool IsLetter(char32_t c);

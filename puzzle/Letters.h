#pragma once

#include <string>

// The letters of the game and their cases. Nothing here depends on the process's locale.

// Upper case of `c`: a..z give A..Z; the small letters of Latin-1, Latin Extended-A, basic Greek
// and basic Cyrillic give their capitals. Every other character, and every small letter whose
// capital is an ASCII letter or more than one character (dotless i, long s, sharp s), is
// returned unchanged, so only a..z ever become letters in the sense of IsLetter.
char32_t UpperCase(char32_t c);
void UpperCase(std::u32string& text);

// True for A..Z and a..z: a character whose upper case has a code from 65 to 90.
bool IsLetter(char32_t c);

#pragma once

#include <string>

// The letters of the game and their cases. Nothing here depends on the process's locale.

// Upper case of `c`: a..z give A..Z, and every other letter that has a capital of one character
// gets it, as the C library's Unicode tables give it (é, ạ, ά, ǆ, я, ѣ ...). A letter whose
// capital is more than one character (sharp s) or an ASCII letter (dotless i, long s), and
// every other character, is returned unchanged, so only a..z ever become letters in the sense
// of IsLetter.
char32_t UpperCase(char32_t c);
void UpperCase(std::u32string& text);

// True for A..Z and a..z: a character whose upper case has a code from 65 to 90.
bool IsLetter(char32_t c);

#pragma once

#include <QString>

// The C library's words for the system error `code` (an errno value), such as "No such file or
// directory": in the player's language (their LC_MESSAGES, and LANGUAGE) when the game speaks it
// too (Translations.h) and the C library has it, and in its English words otherwise, whatever
// the process's locale, so that a message is never in two languages. Always decoded right, from
// whatever character set the player's locale has.
QString SystemReason(int code);

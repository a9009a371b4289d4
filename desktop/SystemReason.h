#pragma once

#include <QString>

// The words for the system error `code` (an errno value), such as "No such file or directory",
// in the language that the game speaks (Translations.h), so that a message is never in two
// languages: in English, the C library's own words, whatever the process's locale; in another,
// the C library's words in it (the player's LC_MESSAGES, and LANGUAGE) where it has them, else
// the game's own for the common reasons (ENOENT, EACCES, EISDIR, ELOOP, ENAMETOOLONG, EMFILE,
// ENOMEM, EAGAIN), else "error" and the error's name (EIO), both in that language. Always decoded
// right, from whatever character set the player's locale has.
QString SystemReason(int code);

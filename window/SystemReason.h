#pragma once

#include <string>

// The C library's English words for the system error `code` (an errno value), such as "No such
// file or directory", whatever the process's locale. The game speaks English, so a reason in the
// user's language, or in the encoding of a non-UTF-8 locale, would make a message of two.
std::string SystemReason(int code);

#include "SystemReason.h"

#include <locale.h>
#include <string.h>

std::string SystemReason(int code)
{
    // The "C" locale's messages are the library's own, untranslated ones.
    static const locale_t untranslated = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (!untranslated)
        return "error " + std::to_string(code);
    return strerror_l(code, untranslated);
}

#include "SystemReason.h"

#include "Translations.h"

#include <locale.h>
#include <string.h>

namespace {

// The "C" locale's messages are the library's own, untranslated ones.
locale_t Untranslated()
{
    static const locale_t untranslated = newlocale(LC_ALL_MASK, "C", locale_t{});
    return untranslated;
}

// The player's messages, from the environment, given in UTF-8: strerror_l takes the character
// set of its locale's character classes, here C.UTF-8's, whatever the player's own.
locale_t Players()
{
    static const locale_t players = [] {
        const locale_t messages = newlocale(LC_MESSAGES_MASK, "", locale_t{});
        if (!messages)
            return locale_t{};
        const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", messages);
        if (!utf8)
            freelocale(messages);
        return utf8;
    }();
    return players;
}

} // namespace

QString SystemReason(int code)
{
    const locale_t locale = !GameLanguage().isEmpty() && Players() ? Players() : Untranslated();
    if (!locale) {
        //: Why a file cannot be read where the system has no words for it, after "Cannot read
        //: the tag file %1: ": %1 is the system's error number (errno).
        return Translated("SystemReason", QT_TRANSLATE_NOOP("SystemReason", "error %1")).arg(code);
    }
    return QString::fromUtf8(strerror_l(code, locale));
}

// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemReason.h"

#include "Translations.h"

#include <locale.h>
#include <string.h>

#include <cerrno>

namespace {

// The C locale, whose messages are untranslated.
locale_t Untranslated()
{
    static const locale_t untranslated = newlocale(LC_ALL_MASK, "C", locale_t{});
    return untranslated;
}

// The player's LC_MESSAGES with C.UTF-8's LC_CTYPE: strerror_l gives its text in the codeset of
// the locale's LC_CTYPE, so this one's is UTF-8 whatever the player's.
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

// The game's own texts for the common errors, where the C library has none in the player's
// language (its translations not installed, or the locale not generated): the C library's English,
// translated as its own translations have it.
const char* OwnWords(int code)
{
    switch (code) {
    case ENOENT:
        return QT_TRANSLATE_NOOP("SystemReason", "No such file or directory");
    case EACCES:
        return QT_TRANSLATE_NOOP("SystemReason", "Permission denied");
    case EISDIR:
        return QT_TRANSLATE_NOOP("SystemReason", "Is a directory");
    case ELOOP:
        return QT_TRANSLATE_NOOP("SystemReason", "Too many levels of symbolic links");
    case ENAMETOOLONG:
        return QT_TRANSLATE_NOOP("SystemReason", "File name too long");
    case EMFILE:
        return QT_TRANSLATE_NOOP("SystemReason", "Too many open files");
    case ENOMEM:
        return QT_TRANSLATE_NOOP("SystemReason", "Cannot allocate memory");
    case EAGAIN:
        return QT_TRANSLATE_NOOP("SystemReason", "Resource temporarily unavailable");
    default:
        return nullptr;
    }
}

} // namespace

QString SystemReason(int code)
{
    const QString english = QString::fromUtf8(strerror_l(code, Untranslated()));
    if (GameLanguage().isEmpty())
        return english;
    if (Players()) {
        const QString library = QString::fromUtf8(strerror_l(code, Players()));
        if (library != english)
            return library;
    }
    if (const char* words = OwnWords(code))
        return Translated("SystemReason", words);
    const char* name = strerrordesc_np(code) ? strerrorname_np(code) : nullptr;
    return Translated("SystemReason",
                      //: Why a file cannot be read where neither the system nor the game has
                      //: words for it in the player's language, after "Cannot read the tag file
                      //: %1: ": %1 is the system's name for the error, such as EIO, or its
                      //: number.
                      QT_TRANSLATE_NOOP("SystemReason", "error %1"))
        .arg(name ? QString::fromLatin1(name) : QString::number(code));
}

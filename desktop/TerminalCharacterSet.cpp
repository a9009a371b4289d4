// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TerminalCharacterSet.h"

#include "LocaleName.h"
#include "Utf8Text.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdio>

std::string InCharacterSet(std::string_view text, const char* codeset)
{
    const std::string valid = EscapeNonUtf8Bytes(text);
    const std::string_view set = codeset;
    if (set == "UTF-8" || set == "utf8")
        return valid;
    const iconv_t convert = ::iconv_open(codeset, "UTF-8");
    if (convert == reinterpret_cast<iconv_t>(-1))
        return valid;
    std::string out;
    for (std::string_view rest = valid; !rest.empty();) {
        // One character at a time; each is one, now that the other bytes are escapes.
        const Utf8Character character = FirstUtf8Character(rest);
        const std::string_view bytes = rest.substr(0, character.length);
        rest.remove_prefix(bytes.size());
        char converted[16];
        char* in = const_cast<char*>(bytes.data());
        std::size_t inLeft = bytes.size();
        char* to = converted;
        std::size_t toLeft = sizeof converted;
        if (::iconv(convert, &in, &inLeft, &to, &toLeft) != static_cast<std::size_t>(-1)) {
            out.append(converted, static_cast<std::size_t>(to - converted));
            continue;
        }
        ::iconv(convert, nullptr, nullptr, nullptr, nullptr);
        // What the set lacks: its code point, as an escape.
        char escape[12];
        std::snprintf(escape, sizeof escape, character.point > 0xFFFF ? "\\U%08x" : "\\u%04x",
                      static_cast<unsigned>(character.point));
        out += escape;
    }
    ::iconv_close(convert);
    return out;
}

std::string CharacterSetNamedIn(std::string_view locale)
{
    const std::string ascii = "ANSI_X3.4-1968";
    const QByteArray set =
        SplitLocaleName(QByteArray(locale.data(), static_cast<qsizetype>(locale.size()))).codeset;
    if (set.isEmpty())
        return ascii;
    const iconv_t convert = ::iconv_open(set.constData(), "UTF-8");
    if (convert == reinterpret_cast<iconv_t>(-1))
        return ascii;
    ::iconv_close(convert);
    return set.toStdString();
}

const char* PlayersCharacterSet()
{
    static const std::string codeset = [] {
        if (const locale_t players = ::newlocale(LC_CTYPE_MASK, "", locale_t{})) {
            std::string set = ::nl_langinfo_l(CODESET, players);
            ::freelocale(players);
            return set;
        }
        // A locale that is not made on this system: its name still says how the terminal
        // shows text.
        return CharacterSetNamedIn(LocaleNameFor("LC_CTYPE").toStdString());
    }();
    return codeset.c_str();
}

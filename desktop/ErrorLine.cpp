// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorLine.h"

#include "StandardError.h"
#include "TerminalCharacterSet.h"
#include "Utf8Text.h"

#include <QChar>

#include <limits.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

void AppendHex(std::string& out, const char* prefix, unsigned value, int digits)
{
    char hex[12];
    std::snprintf(hex, sizeof hex, "%0*x", digits, value);
    out += prefix;
    out += hex;
}

// Whether `c` is a control character (C0, DEL, C1) or one that shows nothing and yet changes what
// the text around it shows: a format character (the soft hyphen, zero-width spaces and joiners,
// the bidirectional marks, embeddings, overrides and isolates, the byte order mark), or the line
// and paragraph separators.
bool IsHidden(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

std::string EscapeControls(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const Utf8Character character = FirstUtf8Character(text);
        const std::size_t length = std::max<std::size_t>(character.length, 1);
        const char32_t c = character.point;
        if (character.length == 0 || !IsHidden(c))
            out += text.substr(0, length); // a byte that is no UTF-8 is InCharacterSet's to escape
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x80)
            AppendHex(out, "\\x", c, 2);
        else if (c > 0xFFFF)
            AppendHex(out, "\\U", c, 8);
        else
            AppendHex(out, "\\u", c, 4);
        text.remove_prefix(length);
    }
    return out;
}

void SayOnStandardError(std::string_view line)
{
    std::string bytes = InCharacterSet(EscapeControls(line), PlayersCharacterSet());
    // Cut at character boundaries: a quarter of PIPE_BUF from the start, which says what it is
    // about, the rest from the end, which says why.
    constexpr std::string_view cut = "...";
    if (bytes.size() + 1 > PIPE_BUF) {
        const auto inCharacter = [&bytes](std::size_t at) {
            return (static_cast<unsigned char>(bytes[at]) & 0xC0) == 0x80;
        };
        constexpr std::size_t kept = PIPE_BUF - 1 - cut.size();
        std::size_t head = kept / 4;
        while (head > 0 && inCharacter(head))
            --head;
        std::size_t tail = bytes.size() - (kept - head);
        while (tail < bytes.size() && inCharacter(tail))
            ++tail;
        bytes = bytes.substr(0, head) + std::string(cut) + bytes.substr(tail);
    }
    WriteToStandardErrorNow(bytes + '\n');
}

void SayQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    SayOnStandardError(qFormatLogMessage(type, context, text).toStdString());
    if (type == QtFatalMsg)
        std::abort();
}

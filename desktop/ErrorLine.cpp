// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorLine.h"

#include "StandardError.h"
#include "TerminalCharacterSet.h"

#include <limits.h>

#include <cstdio>
#include <cstdlib>

namespace {

void AppendHex(std::string& out, const char* prefix, unsigned value, int digits)
{
    char hex[8];
    std::snprintf(hex, sizeof hex, "%0*x", digits, value);
    out += prefix;
    out += hex;
}

// The invisible format character that starts at text[i] (UTF-8, three bytes each), or 0: the
// zero-width spaces and marks U+200B..U+200F, the bidirectional embeddings and overrides
// U+202A..U+202E, the isolates U+2066..U+2069, and the byte order mark U+FEFF.
char32_t InvisibleFormatAt(std::string_view text, std::size_t i)
{
    if (i + 2 >= text.size())
        return 0;
    const auto b0 = static_cast<unsigned char>(text[i]);
    const auto b1 = static_cast<unsigned char>(text[i + 1]);
    const auto b2 = static_cast<unsigned char>(text[i + 2]);
    if (b0 == 0xEF && b1 == 0xBB && b2 == 0xBF)
        return 0xFEFF;
    if (b0 != 0xE2 || (b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80)
        return 0;
    const char32_t c = 0x2000 | char32_t{b1 & 0x3Fu} << 6 | char32_t{b2 & 0x3Fu};
    const bool invisible = (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
                           (c >= 0x2066 && c <= 0x2069);
    return invisible ? c : 0;
}

} // namespace

std::string EscapeControls(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            AppendHex(out, "\\x", byte, 2);
        } else if (byte == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // U+0080..U+009F, the C1 controls, in UTF-8.
            AppendHex(out, "\\u", static_cast<unsigned char>(text[++i]), 4);
        } else if (const char32_t format = InvisibleFormatAt(text, i)) {
            AppendHex(out, "\\u", format, 4);
            i += 2;
        } else {
            out += text[i];
        }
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

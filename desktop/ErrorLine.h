// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

#include <string>
#include <string_view>

// The game's lines on standard error, where a terminal or a launcher may read them.

// `text` (UTF-8) as one harmless line: each control character (C0, DEL and C1; line ends and ESC
// among them) as an escape, \n, \r, \t, \x1b or \u009b, so that outside text (a path) can
// neither break the line nor drive the terminal; and each character that shows nothing and yet
// changes the text around it as \u202e and the like (\U000e0001 beyond the first plane), so that
// it can neither hide nor reorder the words: Unicode's format characters (the soft hyphen,
// zero-width spaces, joiners and marks, bidirectional marks, embeddings, overrides and isolates,
// the byte order mark) and the line and paragraph separators. The rest stays as it is, bytes that
// are no UTF-8 too (InCharacterSet escapes them).
std::string EscapeControls(std::string_view text);

// Writes `line`, escaped as above, in the player's character set (TerminalCharacterSet.h) and with
// a line end, to standard error without waiting (WriteToStandardErrorNow): a reader that is slow
// or gone costs only the line. A line longer than PIPE_BUF (4096 bytes) is cut in the middle to
// that, "..." in the place of what goes, so that a pipe takes it whole with its start and its end
// (the reason).
void SayOnStandardError(std::string_view line);

// A message handler (qInstallMessageHandler): says Qt's message, formatted as Qt does
// (qFormatLogMessage), with SayOnStandardError; a fatal one then aborts, as Qt does.
void SayQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text);

#pragma once

#include <QString>
#include <QtGlobal>

#include <string>
#include <string_view>

// What the game says on standard error, where a terminal or a launcher may read it.

// `text` as one harmless line: each control character (C0, DEL and C1, line ends and escape
// sequences' ESC among them) is written out as an escape, \n, \r, \t, \x1b or \u009b, so that
// outside text (a path, a name) can neither split the line nor drive the terminal; and so is
// each invisible formatting character (zero-width spaces and marks, bidirectional overrides and
// isolates, the byte-order mark: \u202e), so that it can neither hide nor turn the line's
// words. `text` is UTF-8; everything else stays as it is.
std::string EscapeControls(std::string_view text);

// Writes `line`, escaped as above and in the player's character set (InCharacterSet), and a line
// end to standard error, at once or not at all
// (WriteToStandardErrorNow): it never waits for a pipe that nobody reads or a terminal that is
// held (Ctrl+S), and a reader that has gone away costs only the line. A line of more than
// PIPE_BUF (4096) bytes is cut to that in the middle, "..." in the place of what goes, so that a
// pipe takes it whole and it keeps its start and its end (the reason).
void SayOnStandardError(std::string_view line);

// Says a message of Qt's, in Qt's usual form (qFormatLogMessage), as SayOnStandardError does; a
// fatal one then aborts, as Qt does. A message handler for qInstallMessageHandler.
void SayQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text);
